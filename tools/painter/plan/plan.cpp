// Plans free-standing pictures, items and clips, and what all works share.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "painter/plan/planner.h"
#include "world/animations.h"

namespace painter {
namespace {

// Turns one top-level element into a Plan: the tag picks a handler, the handler appends SVG text
// with its uses to plan_, and Run hands that plan out. Pictures and clips are planned once per
// word of `of` and, within that, once per language. Meanwhile setting_ carries the surrounding
// place's box, lamps and window, and studio_ the current language. A handler refuses an element by
// throwing, which Guarded turns into an entry in the plan's errors.
constexpr Box kItemBox{0, 0, 100, 120};
constexpr Box kCloseupWindow{30, 82, 458, 346};

// A usable `at` wins over `size`; a malformed or empty-sized one falls through to it. A box from
// `size` starts at the origin.
Box BoxOf(Node node) {
  const auto at = NumbersOf(node, "at"), size = NumbersOf(node, "size");
  if (at.size() == 4 && at[2] > 0 && at[3] > 0) return {at[0], at[1], at[2], at[3]};
  if (size.size() == 2 && size[0] > 0 && size[1] > 0) return {0, 0, size[0], size[1]};
  throw std::runtime_error(R"(needs at="x y w h" or size="w h")");
}

// A camera is "x y zoom"; it never looks beyond the clip's box.
Box CameraOf(Node shot, const char* attribute, const Box& whole, const Box& fallback) {
  const auto camera = NumbersOf(shot, attribute);
  if (camera.size() != 3) return fallback;
  // Zoom below 1 counts as 1, so the view never outgrows the box and the clamp's bounds stay in
  // order. In a box of 0 0 800 600, "100 300 2" gives a view of 400 by 300: x would be -100 and is
  // clamped to 0, y is 150.
  const double w = whole.w / std::max(1.0, camera[2]), h = whole.h / std::max(1.0, camera[2]);
  return {std::clamp(camera[0] - w / 2, whole.x, whole.x + whole.w - w),
          std::clamp(camera[1] - h / 2, whole.y, whole.y + whole.h - h), w, h};
}

std::string NameOf(Node node, const std::string& it) {
  Moment still;
  Scope scope(still, 0);
  scope.Set("it", it);
  std::string name = scope.Substitute(node.attribute("name").value());
  if (name.empty() || name.starts_with('/') || name.find("..") != name.npos) {
    throw std::runtime_error("needs a name within the pack");
  }
  return name;
}

}  // namespace

int RowOf(Node node, const char* attribute, size_t rows) {
  // The default of -1 makes a missing attribute fail the check instead of passing as row 0.
  const int row = node.attribute(attribute).as_int(-1);
  if (row < 0 || row >= static_cast<int>(rows)) {
    throw std::runtime_error(fmt::format("{} must be 0 to {}", attribute, rows - 1));
  }
  return row;
}

std::vector<double> NumbersOf(Node node, const char* attribute) {
  Moment still;
  return Scope(still, 0).EvaluateAll(node.attribute(attribute).value());
}

Plan PlanWork(const Library& library, Node work) { return Planner(library, work).Run(); }

Plan Planner::Run() {
  const Node work = plan_.work;
  Guarded(work, [&] {
    if (Is(work, "location")) return AddLocation(work);
    if (Is(work, "hidden")) return AddHiddenScene(work);
    if (Is(work, "inventory")) return AddItem(work);
    if (Is(work, "picture")) return AddPicture(work);
    if (Is(work, "clip")) return AddClip(work);
    throw std::runtime_error("expected location, hidden, inventory, picture, clip, stamp or colours");
  });
  return std::move(plan_);
}

// Catches only what derives from std::exception. Whatever the step had added to the plan before it
// threw stays there.
void Planner::Guarded(Node node, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    plan_.errors.insert(studio_.library.At(node, error.what()));
  }
}

void Planner::Warn(Node node, const std::string& message) {
  plan_.warnings.insert(studio_.library.At(node, "warning: " + message));
}

void Planner::InEachLanguage(const std::function<void(const std::string&)>& add) {
  // Cleared first, so that the flag speaks only for this `add` and not for an earlier word of
  // `of`. `add` may also clear it itself, as AddClip does, to prevent the second run.
  studio_.localized = false;
  add("");
  if (!studio_.localized) return;
  const Override language(studio_.language, "de");
  add("_de");
}

void Planner::ForEachOf(Node node, const std::function<void(const std::string&)>& add) {
  const auto words = Split(node.attribute("of").value());
  if (words.empty()) add("");
  for (const std::string& word : words) add(word);
}

// The mood is the light where no lamp shines; the vignette then dims everything towards the frame.
std::string Planner::Light(Node node, const Box& frame, const std::string& lamps) const {
  while (node.parent() && !node.attribute("mood")) node = node.parent();
  // The climb ends at the nearest element with a mood, or at the topmost node, where the default
  // applies. `vignette` is read from that same element, so it counts only beside the mood in use.
  const std::string mood = node.attribute("mood").as_string("dusk");
  if (mood == "none") return "";
  const Colour ambient = studio_.library.palette().Parse(mood.starts_with('#') ? mood : "mood_" + mood);
  return fmt::format(R"(<rect x="-4096" y="-4096" width="9999" height="9999" fill="{}"/>{}{})"
                     R"svg(<rect x="{}" y="{}" width="{}" height="{}" fill="url(#vignette)" fill-opacity="{}"/>)svg",
                     ambient.Hex(), lamps, Gradient("vignette", {22, 18, 44}, "rim"), frame.x - 8, frame.y - 8,
                     frame.w + 16, frame.h + 16, node.attribute("vignette").as_double(0.62));
}

std::string Planner::LightInSetting(Node node, const Box& box, const std::string& lamps) const {
  // Inside a setting the vignette follows the place's box and the place's lamps shine too. Outside
  // one, light needs a mood on the element or its direct parent; one further up is not enough,
  // though Light would climb to it.
  if (setting_.node) return Light(node, setting_.box, setting_.lamps + lamps);
  return node.attribute("mood") || node.parent().attribute("mood") ? Light(node, box, lamps) : "";
}

std::string Planner::Windowed(const std::string& svg) const {
  if (!Is(setting_.node, "closeup")) return svg;
  return fmt::format(R"(<clipPath id="window"><rect x="{}" y="{}" width="{}" height="{}" rx="8"/></clipPath>)"
                     R"svg(<g clip-path="url(#window)">{}</g>)svg",
                     kCloseupWindow.x, kCloseupWindow.y, kCloseupWindow.w, kCloseupWindow.h, svg);
}

Use Planner::UseOf(Node node, const std::string& name, bool placed) const {
  Use use{.name = name, .view = placed ? setting_.backdrop : ""};
  if (!plan_.scene.empty()) use.scenes.push_back(plan_.scene);
  for (const double location : NumbersOf(node, "in")) use.scenes.push_back(fmt::format("Loc{:03.0f}", location));
  return use;
}

Picture Planner::Sheet(Node node, const Box& box, int frames, bool placed, const std::string& it) {
  Picture picture{.box = box, .scale = node.attribute("hd").as_bool(true) ? 2.0 : 1.0};
  // As many columns as fit in 1024 units, but no more than there are frames: 8 frames of width 200
  // give 5 columns. At least 1, since Picture::Render divides by it.
  picture.columns = std::max(1, node.attribute("columns").as_int(std::min(frames, static_cast<int>(1024 / box.w))));
  picture.opaque = node.attribute("opaque").as_bool();
  // An unplaced picture is drawn as if there were no setting, without the closeup's window or the
  // place's light.
  const Override setting(setting_, placed ? setting_ : Setting{});
  for (int frame = 0; frame < frames; ++frame) {
    Moment moment{frame, frames, node.attribute("seconds").as_double(1), node.attribute("loop").as_bool(true)};
    Scope scope(moment, 0);
    if (!it.empty()) scope.Set("it", it);
    Expander expander(studio_);
    expander.DrawChildren(node, scope);
    picture.frames.push_back(Windowed(expander.paint().Svg()));
    // All frames share one light, made from the lamps of the first.
    if (frame == 0 && (placed || node.attribute("mood")))
      picture.light = LightInSetting(node, box, expander.light().Svg());
  }
  return picture;
}

void Planner::AddPicture(Node node) {
  const bool placed = setting_.node && node.attribute("at");
  const int frames = std::max(1, node.attribute("frames").as_int());
  ForEachOf(node, [&](const std::string& it) {
    InEachLanguage([&](const std::string& suffix) {
      plan_.pictures.push_back(
          {UseOf(node, NameOf(node, it) + suffix, placed), Sheet(node, BoxOf(node), frames, placed, it)});
    });
  });
}

void Planner::AddItem(Node node) {
  Moment still;
  Scope scope(still, 0);
  Expander expander(studio_);
  expander.DrawThing(node, scope);
  const Box ink = Expander::Measure(studio_, node), room = kItemBox.Grown(-8);
  // The smaller ratio fits the ink both ways without distortion, and enlarges small items too. The
  // floor of 1 avoids dividing by zero when the ink has no extent.
  const double scale = std::min(room.w / std::max(1.0, ink.w), (room.h - 8) / std::max(1.0, ink.h));
  const std::string svg =
      fmt::format(R"svg(<g transform="translate({} {}) scale({:.5f}) translate({} {})">{}</g>)svg", room.Centre().x,
                  room.Centre().y, scale, Format(-ink.Centre().x), Format(-ink.Centre().y), expander.paint().Svg());
  plan_.pictures.push_back(
      {{fmt::format("inv/IO_{:03}", node.attribute("n").as_int())}, {.box = kItemBox, .frames = {svg}}});
}

void Planner::AddClip(Node node) {
  Clip blank{.box = BoxOf(node), .fps = std::max(1, node.attribute("fps").as_int(12))};
  blank.scale = 1 / node.attribute("scale").as_double(1);
  blank.opaque = node.attribute("opaque").as_bool();
  const bool is_ambient = node.attribute("row");
  const int row = is_ambient ? RowOf(node, "row", world::ANIM::NUMLOCVIDS) : 0;
  // Without `row`, row 0 merely gives the reference something to bind to; each use of `video`
  // below checks is_ambient first.
  const world::ANIM::Video& video = world::ANIM::LOCVIDS[row];
  if (is_ambient) {
    blank.box.x = video.x;
    blank.box.y = video.y;
  }
  const bool loops = node.attribute("loop").as_bool(is_ambient && video.min_wait < 0);
  std::vector<Node> shots(node.children("shot").begin(), node.children("shot").end());
  // Without shots the clip is its own single shot: its children are the layers, and the camera is
  // read from it.
  if (shots.empty()) shots = {node};

  ForEachOf(node, [&](const std::string& it) {
    InEachLanguage([&](const std::string& suffix) {
      if (!suffix.empty() && !node.attribute("german").as_bool(true)) return;
      Clip clip = blank;
      for (const Node shot : shots) {
        // PlanShot takes clip.frames as the shot's first frame, so the total may grow only after
        // the call. At 12 fps, shots of 2 and 3 seconds start at 0 and 24, and the clip has 60
        // frames.
        clip.shots.push_back(PlanShot(shot, clip, shot.attribute("seconds").as_double(2), loops, it));
        clip.frames += clip.shots.back().frames;
      }
      Use use = UseOf(node, (is_ambient ? fmt::format("lv{:03}", row) : NameOf(node, it)) + suffix, true);
      use.shown = is_ambient && video.shown;
      studio_.localized &= !use.scenes.empty();  // only a location's list leads to a variant
      plan_.clips.push_back({std::move(use), std::move(clip)});
    });
  });
}

// Each child is a layer. One that never asks for the time is expanded once, and joins a still layer before it.
Shot Planner::PlanShot(Node node, const Clip& clip, double seconds, bool loops, const std::string& it) {
  // Two frames at least, so that a layer's length tells a moving layer from a still one, whose
  // length is 1.
  Shot shot{.first = clip.frames, .frames = std::max(2, static_cast<int>(std::lround(seconds * clip.fps)))};
  shot.dissolve = static_cast<int>(node.attribute("dissolve").as_double(0.8) * clip.fps);
  shot.from = CameraOf(node, "from", clip.box, clip.box);
  shot.to = CameraOf(node, "to", clip.box, shot.from);
  std::string lamps;
  std::vector<Node> lets;
  for (const Node child : node.children()) {
    // Each child has its own scope, so the lets met so far are replayed before it; a `let` has no
    // effect on children above it.
    if (Is(child, "let")) {
      lets.push_back(child);
      continue;
    }
    std::vector<std::string> layer;
    for (int frame = 0; frame < shot.frames; ++frame) {
      Moment moment{frame, shot.frames, seconds, loops};
      Scope scope(moment, 0);
      if (!it.empty()) scope.Set("it", it);
      Expander expander(studio_);
      for (const Node let : lets) expander.Draw(let, scope);
      expander.Draw(child, scope);
      layer.push_back(expander.paint().Svg());
      if (frame == 0) lamps += expander.light().Svg();
      if (!moment.read) break;
    }
    // Catches layers that read the time yet look the same in each frame. From here on a layer
    // holds either 1 or shot.frames strings.
    if (std::ranges::count(layer, layer.front()) == std::ssize(layer)) layer.resize(1);
    // Only the last layer can be joined, which keeps the painting order: still, still, moving,
    // still becomes three layers.
    const bool joins = !shot.layers.empty() && shot.layers.back().size() == layer.size();
    if (!joins) shot.layers.emplace_back(layer.size());
    for (size_t frame = 0; frame < layer.size(); ++frame) shot.layers.back()[frame] += layer[frame];
  }
  for (auto& layer : shot.layers) {
    for (std::string& svg : layer) svg = Windowed(svg);
  }
  shot.light = LightInSetting(node, clip.box, lamps);
  return shot;
}

}  // namespace painter
