// Plans locations, closeups and hidden-object scenes against the game's tables.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "painter/plan/planner.h"
#include "world/animations.h"
#include "world/closeups.h"
#include "world/details.h"
#include "world/hidden_objects.h"
#include "world/images.h"
#include "world/locations.h"

namespace painter {
namespace {

using namespace world;

// Works for any table row with these four fields. The factor 1.0 makes doubles of them, which the
// braces would otherwise refuse as narrowing.
template <class Row>
Box RectangleOf(const Row& row) {
  return {1.0 * row.x, 1.0 * row.y, 1.0 * row.width, 1.0 * row.height};
}

// The game takes a click on any texel that is not quite transparent. A rim too faint to be seen, about ten pixels wide,
// lets a finger hit a needle, or the hole of a ring.
std::string WithTouchMargin(const std::string& svg, const Box& box) {
  // The blurred alpha is multiplied by 60 and then cut in two: below one half it becomes 0, from
  // there on 0.0085, about 2 of 255. So a blur of 1/120 is enough for the rim, and the drawing
  // itself is laid over it. The filter ends at `box`, which must therefore leave room for the rim.
  // The last string needs its own delimiter, because the text contains a bracket followed by a
  // quote.
  return fmt::format(R"(<filter id="touch" filterUnits="userSpaceOnUse" x="{}" y="{}" width="{}" height="{}" )"
                     R"(color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" stdDeviation="5.5"/>)"
                     R"(<feComponentTransfer><feFuncA type="linear" slope="60"/></feComponentTransfer>)"
                     R"(<feComponentTransfer><feFuncA type="discrete" tableValues="0 0.0085"/></feComponentTransfer>)"
                     R"svg(<feComposite in="SourceGraphic"/></filter><g filter="url(#touch)">{}</g>)svg",
                     box.x, box.y, box.w, box.h, svg);
}

// In whole pixels.
Box Intersection(const Box& a, const Box& b) {
  // Rounds outwards, so pixels covered in part are kept: 10.4 to 20.2 becomes 10 to 21. Boxes that
  // lie well apart give a negative width or height, which the callers test for.
  const double x = std::floor(std::max(a.x, b.x)), y = std::floor(std::max(a.y, b.y));
  return {x, y, std::ceil(std::min(a.x + a.w, b.x + b.w)) - x, std::ceil(std::min(a.y + a.h, b.y + b.h)) - y};
}

// Keeps a table row from being described in the wrong place, by comparing the row's owner with the
// place's own number.
void RequireOwner(int owner, Node place) {
  if (owner != place.attribute("n").as_int()) {
    throw std::runtime_error(fmt::format("this row belongs to {} {}", place.name(), owner));
  }
}

// The attribute is compared as text, so the source has to write the row without leading zeros.
bool HasChild(Node parent, const char* name, const char* attribute, size_t number) {
  return parent.find_child_by_attribute(name, attribute, std::to_string(number).c_str());
}

// For the map, where a place is about this large on a tablet.
Picture ThumbnailOf(Picture backdrop) {
  // `backdrop` is a copy, so the plan's full-size picture keeps its scale.
  backdrop.scale = 0.25;
  return backdrop;
}

}  // namespace

// Draws the place's children at time 0 and adds the picture once for each language suffix. It also
// leaves the place behind in setting_ and studio_.place for the parts that are planned after it.
void Planner::AddBackdrop(Node node, const std::string& name, const Box& box) {
  setting_ = {node, name, box};
  studio_.place = node;
  InEachLanguage([&](const std::string& suffix) {
    Moment still;
    Scope scope(still, 0);
    Expander backdrop(studio_), frame(studio_);
    backdrop.DrawChildren(node, scope);
    // The frame has its own expander. It can thus be laid over the windowed drawing without being
    // cut by it, and its lights do not count among the lamps.
    if (Is(node, "closeup")) frame.DrawStamp("closeup-frame", node, scope);
    // Can be read only after the children are drawn, and must be set before Light uses it below.
    setting_.lamps = backdrop.light().Svg();
    Use use = UseOf(node, name + suffix, false);
    use.role = Use::kBackdrop;
    plan_.pictures.push_back({use,
                              {.box = box,
                               .frames = {Windowed(backdrop.paint().Svg()) + frame.paint().Svg()},
                               .light = Light(node, box, setting_.lamps),
                               .opaque = !Is(node, "closeup")}});
  });
}

// Handles the children that become pictures or clips; others, such as spots, are left to AddSpots.
// A closeup comes back here through AddCloseup with its own children.
void Planner::AddContents(Node place) {
  for (const Node child : place.children()) {
    Guarded(child, [&] {
      if (Is(child, "overlay")) AddOverlay(child);
      if (Is(child, "animation")) AddAnimation(child);
      if (Is(child, "clip")) AddClip(child);
      if (Is(child, "picture")) AddPicture(child);
      if (Is(child, "closeup")) AddCloseup(child);
    });
  }
}

// The order counts: the backdrop must be the first picture, and CheckLocation needs the outlines
// that AddSpots collects. Location 12 has the scene Loc012 and the backdrop loc/LBG012.
void Planner::AddLocation(Node node) {
  const int location = RowOf(node, "n", LOC::NUMLOCS);
  plan_.scene = fmt::format("Loc{:03}", location);
  plan_.borrowed_clips = Split(node.attribute("clips").value());
  AddBackdrop(node, fmt::format("loc/LBG{:03}", location), kLocationBox);
  // Takes front() for the backdrop, so this has to come before AddContents. In a place with
  // several languages the map shows the first one.
  plan_.pictures.push_back({{fmt::format("map/{:03}", location)}, ThumbnailOf(plan_.pictures.front().picture)});
  AddContents(node);
  AddSpots(node, node);
  CheckLocation(node);
}

void Planner::AddCloseup(Node node) {
  const int closeup = RowOf(node, "n", CLUP::NUMCLUPS);
  // AddBackdrop overwrites setting_ and studio_.place with the closeup's, while the location still
  // has children to plan. Both overrides must therefore stand before that call.
  const Override setting(setting_, {});
  const Override place(studio_.place, {});
  AddBackdrop(node, fmt::format("clup/CBG{:03}", closeup), kCloseupBox);
  AddContents(node);
  // Goes through the game's table and warns of images of this closeup for which the source has no
  // overlay.
  for (size_t row = 0; row < CI::CLUPIMGS.size(); ++row) {
    const auto& image = CI::CLUPIMGS[row];
    if (image.closeup != closeup || HasChild(node, "overlay", "row", row)) continue;
    Warn(node, fmt::format("no overlay {} ({} {} {} {})", row, image.x, image.y, image.width, image.height));
  }
}

// The two image tables differ in the field that holds the owner's number, so `add` takes a pointer
// to that member. The rest is the same for both.
void Planner::AddOverlay(Node node) {
  const auto add = [&](const char* prefix, const auto& table, auto owner) {
    const int row = RowOf(node, "row", table.size());
    // Stands before the pictures are made, so a row in the wrong place adds nothing to the plan.
    RequireOwner(table[row].*owner, node.parent());
    InEachLanguage([&](const std::string& suffix) {
      Use use = UseOf(node, fmt::format("{}{:03}{}", prefix, row, suffix), true);
      use.role = Use::kOverlay;
      use.shown = table[row].shown;
      Picture picture = Sheet(node, RectangleOf(table[row]), 1, true);
      plan_.pictures.push_back({use, std::move(picture)});
    });
  };
  // The parent chooses the table: row 5 is cimg/CI005 inside a closeup and limg/LI005 elsewhere.
  if (Is(node.parent(), "closeup")) {
    add("cimg/CI", CI::CLUPIMGS, &CI::CloseupImage::closeup);
  } else {
    add("limg/LI", LI::LOCIMGS, &LI::LocationImage::location);
  }
}

void Planner::AddAnimation(Node node) {
  const int row = RowOf(node, "row", ANIM::NUMLOCANIMS);
  const ANIM::Animation& animation = ANIM::LOCANIMS[row];
  RequireOwner(animation.location, node.parent());
  Use use = UseOf(node, fmt::format("Anim/LA{:03}", row), true);
  use.shown = animation.shown;
  // last_frame is an index that counts from 0, so a value of 11 means 12 frames.
  plan_.pictures.push_back({use, Sheet(node, RectangleOf(animation), animation.last_frame + 1, true)});
}

// `drawing` is the location or the overlay whose picture `parent` is part of.
void Planner::AddSpots(Node parent, Node drawing) {
  for (const Node child : parent.children()) {
    // The walk does not enter closeups and stamps, so spots inside them are not taken.
    if (Is(child, "closeup") || Is(child, "stamp")) continue;
    // From an overlay downwards, parts are measured within that overlay's drawing.
    const Node within = Is(child, "overlay") ? child : drawing;
    Guarded(child, [&] {
      if (Is(child, "spot")) {
        const auto box = NumbersOf(child, "at"), points = NumbersOf(child, "points");
        Outline outline = box.size() == 4 ? OutlineOf({box[0], box[1], box[2], box[3]}) : Outline();
        // Reads the numbers in pairs, so "0 0 50 0 50 50" makes three points.
        for (size_t i = 0; i + 1 < points.size(); i += 2) {
          outline.push_back({static_cast<int>(points[i]), static_cast<int>(points[i + 1])});
        }
        if (outline.size() < 3) throw std::runtime_error(R"(needs at="x y w h" or three or more points)");
        AddOutline(child, "row", outline);
      } else if (child.attribute("spot")) {
        // When the overlay itself has the attribute, it is the whole drawing, so an empty node is
        // passed in place of a part.
        Box ink = Expander::Measure(studio_, within, child == within ? Node() : child);
        // AddOverlay paints no more than the table's rectangle, so ink outside it cannot be seen
        // or hit. As closeups are skipped, an overlay found here belongs to LOCIMGS.
        if (Is(within, "overlay"))
          ink = Intersection(ink, RectangleOf(LI::LOCIMGS[RowOf(within, "row", LI::NUMLOCIMGS)]));
        if (ink.w <= 0 || ink.h <= 0) throw std::runtime_error("this shows nothing to measure; give a <spot> instead");
        AddOutline(child, "spot", OutlineOf(ink));
      }
    });
    // Children are searched too, so a part deep inside a group can have its own spot.
    AddSpots(child, within);
  }
}

// The attribute may list several details: "12 13" gives both the same outline, each fitted to its
// own row's point count.
void Planner::AddOutline(Node node, const char* rows, const Outline& outline) {
  for (const double number : NumbersOf(node, rows)) {
    const int row = static_cast<int>(number);
    if (row < 0 || row >= LD::NUMLOCDETS) throw std::runtime_error(fmt::format("there is no detail {}", row));
    RequireOwner(LD::LOCDETS[row].location, plan_.work);
    // emplace keeps an outline that is already there, so a row given twice is noticed and the
    // first outline stays.
    const auto [entry, fresh] = plan_.outlines.emplace(row, Resampled(outline, LD::LOCDETS[row].point_count));
    if (!fresh) throw std::runtime_error(fmt::format("spot {} is given twice", row));
    // Judges the resampled outline, since that is the one the pack gets. A fault only warns.
    if (const std::string fault = FaultOf(entry->second); !fault.empty())
      Warn(node, fmt::format("spot {} {}", row, fault));
  }
}

// Compares the source with the game's tables in both images and clips, then looks at the spots.
// Its findings are warnings, so an unfinished location can still be painted.
void Planner::CheckLocation(Node node) {
  const int location = node.attribute("n").as_int();
  for (size_t row = 0; row < LI::LOCIMGS.size(); ++row) {
    const auto& image = LI::LOCIMGS[row];
    if (image.location != location || HasChild(node, "overlay", "row", row)) continue;
    Warn(node, fmt::format("no overlay {} ({} {} {} {})", row, image.x, image.y, image.width, image.height));
  }
  for (size_t row = 0; row < ANIM::LOCVIDS.size(); ++row) {
    const auto& video = ANIM::LOCVIDS[row];
    if (video.location != location || HasChild(node, "clip", "row", row)) continue;
    Warn(node, fmt::format("no clip row {} (from {} {})", row, video.x, video.y));
  }
  for (int row = 0; row < LD::NUMLOCDETS; ++row) {
    if (LD::LOCDETS[row].location == location && !plan_.outlines.contains(row))
      Warn(node, fmt::format("no spot {}", row));
  }
  // Spots with one outline take each other's place; any other spot should be free at its mean point.
  for (const auto& [row, outline] : plan_.outlines) {
    for (const auto& [lower, other] : plan_.outlines) {
      // Looks at each pair once, with the lower row as the one on top. If spot 3 covers 0 to 100
      // both ways and spot 7 covers 40 to 90, the point (65, 65) lies in spot 3, and spot 3 is
      // said to bury spot 7.
      if (lower >= row || !PointInPolygon(other, MeanPoint(outline))) continue;
      const Bounds a = BoundsOf(outline), b = BoundsOf(other);
      // Equal bounds are taken as the same outline, without a comparison of the points.
      if (a.min_x == b.min_x && a.max_x == b.max_x && a.min_y == b.min_y && a.max_y == b.max_y) continue;
      Warn(node, fmt::format("spot {} buries spot {} whenever both are active", lower, row));
    }
  }
}

// Draws the scene a second time after AddBackdrop, now to learn which icons it uses. The front
// parts get their own expander, because their drawing alone is the cover for each object.
void Planner::AddHiddenScene(Node node) {
  const int scene = RowOf(node, "n", HOS::NUMHOS);
  plan_.scene = fmt::format("Hos{:03}", scene);
  AddBackdrop(node, fmt::format("hos/HOSBG{:03}", scene), kLocationBox);
  Moment still;
  Scope scope(still, 0);
  Expander backdrop(studio_), front(studio_);
  backdrop.DrawChildren(node, scope);
  for (const Node part : node.children("front")) front.Draw(part, scope);
  // AddFind adds the icon of each object to this set, so a repeat is noticed against the backdrop
  // and against earlier objects.
  std::set<std::string> icons = backdrop.icons();
  for (const Node find : node.children("find")) Guarded(find, [&] { AddFind(find, front.paint().Svg(), icons); });
  // Catches scenes with too few objects; one too many makes AddFind throw.
  if (plan_.pieces.size() != HOS::MAXHO) Warn(node, fmt::format("{} of {} objects", plan_.pieces.size(), HOS::MAXHO));
}

// Plans one object: its names, its box and two pictures. Its number is the count of pieces so far,
// so the fifth one in scene 3 has object number 4 and the pictures HOS003HOH04 and HOS003HOF04.
void Planner::AddFind(Node node, const std::string& cover, std::set<std::string>& icons) {
  const int scene = plan_.work.attribute("n").as_int(), object = static_cast<int>(plan_.pieces.size());
  if (object == HOS::MAXHO) throw std::runtime_error("one object too many");
  // Added before the checks below, so an object that fails still uses up its number and those
  // after it keep theirs. The reference holds because nothing else is added to `pieces` during
  // this call.
  Box& box = plan_.pieces.emplace_back();
  // A negative row means an ordinary object with one name; otherwise each variant needs a name.
  const size_t variants = HOS::MysteryRow(scene, object) < 0 ? 1 : HOS::NUMMHOVARS;
  for (const char* language : {"en", "de"}) {
    const auto names = Split(node.attribute(language).value(), "|");
    if (names.size() != variants) {
      const auto message = fmt::format("object {} needs {} name(s) in '{}', parted by |", object, variants, language);
      // Recorded and not thrown, so the other language is still checked.
      plan_.errors.insert(studio_.library.At(node, message));
    }
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string key = fmt::format("hos{:03}ho{:02}", scene, object);
      // A single name gets the key hos003ho04, and variants get hos003ho04_0, hos003ho04_1 and so
      // on.
      plan_.texts[language][variants == 1 ? key : fmt::format("{}_{}", key, i)] = names[i];
    }
  }

  Moment still;
  Scope scope(still, 0);
  Expander expander(studio_);
  expander.DrawThing(node, scope);
  if (const auto icon = node.attribute("icon"); icon && !icons.insert(icon.value()).second) {
    Warn(node, fmt::format("'{}' is also drawn elsewhere in the scene", icon.value()));
  }
  // The ten pixels around the ink make room for the rim of WithTouchMargin. The cut at the
  // picture's edge comes last, so the margin cannot reach outside.
  box = Intersection(Expander::Measure(studio_, node).Grown(10), kLocationBox);
  if (box.w <= 0 || box.h <= 0) throw std::runtime_error("lies outside the picture");
  const std::vector frames{expander.paint().Svg()};
  Use hidden = UseOf(node, fmt::format("hos/HOS{:03}HOH{:02}", scene, object), true);
  hidden.role = Use::kOverlay;
  hidden.shown = true;
  // This picture lies in the scene, so it gets the rim, the scene's light and the front parts as
  // cover. The second one below has the bare drawing in the same box, which is why AddListJobs can
  // write one box for both.
  plan_.pictures.push_back({hidden,
                            {.box = box,
                             .frames = {WithTouchMargin(frames[0], box)},
                             .light = LightInSetting(node, box, ""),
                             .cover = cover}});
  plan_.pictures.push_back(
      {UseOf(node, fmt::format("hos/HOS{:03}HOF{:02}", scene, object), false), {.box = box, .frames = frames}});
}

}  // namespace painter
