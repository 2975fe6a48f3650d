// The elements that give a drawing its structure: groups, repetition, stamps, perspective and copies.
#include "painter/draw/expander.h"

#include <algorithm>

#include <fmt/format.h>

#include "painter/render/image.h"

namespace painter {
namespace {

// Walks the source tree and writes SVG into two bodies, the picture and the light map. Draw is the
// gate for each element: it filters, opens a scope, checks the conditions and hands over to
// Dispatch, whose handlers come back to Draw through DrawChildren. What holds for a subtree, such
// as the plane, the stamp call or the output body, sits in members that Override changes for one
// block and then restores. Draw catches errors and records them in the studio, so the siblings are
// still drawn.
constexpr int kMaxDepth = 80;

bool IsAny(Node node, std::initializer_list<std::string_view> names) {
  return std::ranges::count(names, node.name()) > 0;
}

bool Holds(Node ancestor, Node node) { return node && (node == ancestor || Holds(ancestor, node.parent())); }

// Things are drawn about their own origin and then moved to their place.
Pose PlacedAt(Vec at, Element& element) {
  // TakePose turns and scales about `at` in outer coordinates. The translation added behind it
  // applies first, so the drawing's own origin lands on that pivot.
  Pose pose = element.TakePose(at);
  if (at.x != 0 || at.y != 0) pose.transform += fmt::format("translate({} {}) ", Format(at.x), Format(at.y));
  return pose;
}

Vec TakePosition(Element& element) { return {element.TakeNumber("x"), element.TakeNumber("y")}; }

// Every attribute but the conditions sets a variable to a number.
void SetVariables(Node node, Scope& from, Scope& to) {
  for (const auto attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    if (name != "if" && name != "unless") to.Set(name, from.Evaluate(attribute.value()));
  }
}

}  // namespace

std::string Markup::Svg() const {
  if (body.empty()) return "";
  std::string svg = "<defs>";
  for (const auto& [id, definition] : definitions) svg += definition;
  return svg + "</defs>" + body;
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
  }
  return out;
}

Box Expander::Measure(Studio& studio, Node parent, Node part) {
  Moment still;
  Scope scope(still, 0);
  // A separate expander keeps the trial drawing out of the caller's picture, though its errors
  // still go to the shared studio. Only paint_ is measured, which leaves out what went to the
  // light map.
  Expander expander(studio);
  expander.measuring_ = true;
  expander.sought_ = part;
  expander.DrawThing(parent, scope);
  return MeasureSvg(expander.paint_.Svg());
}

void Expander::DrawChildren(Node parent, Scope& scope) {
  for (const Node child : parent.children()) Draw(child, scope);
}

void Expander::DrawThing(Node node, Scope& scope) {
  if (node.attribute("icon")) Icon(node, scope);
  DrawChildren(node, scope);
}

void Expander::DrawStamp(const std::string& name, Node caller, Scope& scope) {
  const Node stamp = studio_.library.FindStamp(name, caller);
  if (!stamp) throw std::runtime_error(fmt::format("no stamp '{}'", name));
  DrawChildren(stamp, scope);
}

void Expander::Draw(Node node, Scope& scope) {
  if (node.type() != pugi::node_element) return;
  if (IsAny(node, {"overlay", "spot", "clip", "closeup", "picture", "animation", "find", "stamp", "colours"})) return;
  // While a part is sought, only its ancestors and the part itself are entered. `let` still runs,
  // because later elements may need its variables.
  if (sought_ && !Is(node, "let") && !Holds(node, sought_)) return;
  // Once the part is reached the search is off, so its whole content is drawn.
  const Override sought(sought_, node == sought_ ? Node() : sought_);
  const Override depth(depth_, depth_ + 1);
  try {
    // Stops a stamp that calls itself at the 81st nested element. Thrown inside the try, it is
    // reported like other errors.
    if (depth_ > kMaxDepth) throw std::runtime_error("this draws itself without end");
    Scope own = scope.Inner(SeedOf(node));
    if (Is(node, "let")) {
      if (!IsWanted(node, own)) return;
      SetVariables(node, own, own);
      // The values are worked out in the element's own scope and then copied to the surrounding
      // one, which the following siblings share.
      for (const auto attribute : node.attributes()) {
        if (const std::string* value = own.Find(attribute.name())) scope.Set(attribute.name(), *value);
      }
    } else if (node.attribute("times")) {
      auto step = own.EvaluateAll(node.attribute("step").value());
      // A missing number means no step that way: step="30" with times="3" puts the copies at x 0,
      // 30 and 60, all at y 0.
      step.resize(2);
      for (int i = 0, times = static_cast<int>(own.Evaluate(node.attribute("times").value())); i < times; ++i) {
        Scope turn = own.Inner(Format(i));
        turn.Set("i", i);
        const bool moves = i > 0 && node.attribute("step");
        const Pose pose{moves ? fmt::format("translate({} {}) ", Format(step[0] * i), Format(step[1] * i)) : ""};
        if (IsWanted(node, turn)) Grouped(pose, {}, "", [&] { Dispatch(node, turn); });
      }
    } else if (IsWanted(node, own)) {
      Dispatch(node, own);
    }
  } catch (const std::exception& error) {
    // The faulty node may sit in a stamp's definition, so the message also names the outermost
    // call that led there. Since errors is a set, a message that recurs in several turns is kept
    // once.
    const Call* outermost = call_;
    while (outermost && outermost->outer) outermost = outermost->outer;
    const std::string message = studio_.library.At(node, error.what());
    studio_.errors.insert(outermost ? studio_.library.At(outermost->node, "through " + message) : message);
  }
}

bool Expander::IsWanted(Node node, Scope& scope) {
  if (const auto condition = node.attribute("if"); condition && !scope.Holds(condition.value())) return false;
  if (const auto condition = node.attribute("unless"); condition && scope.Holds(condition.value())) return false;
  if (const auto only = node.attribute("only")) {
    studio_.localized = true;
    if (only.value() != studio_.language) return false;
  }
  const auto span = scope.EvaluateAll(node.attribute("show").value());
  // No numbers means always, and one means from then on. The end is exclusive: with show="2 4" the
  // element is there at t=2 and gone at t=4, so spans that meet do not overlap.
  return span.empty() || (scope.Variable("t") >= span[0] && (span.size() < 2 || scope.Variable("t") < span[1]));
}

void Expander::Dispatch(Node node, Scope& scope) {
  if (IsAny(node, {"rect", "circle", "ellipse", "line", "path", "polygon", "polyline", "text"}))
    return Shape(node, scope);
  if (IsAny(node, {"g", "front"})) return Group(node, scope);
  if (IsAny(node, {"copy", "backdrop"})) return Copy(node, scope);
  if (IsAny(node, {"defs", "linearGradient", "radialGradient", "stop", "clipPath", "mask", "pattern", "use"})) {
    return Verbatim(node, scope);
  }
  if (Is(node, "repeat")) return Repeat(node, scope);
  if (Is(node, "children")) return Slot(node, scope);
  if (Is(node, "lit")) return Lit(node, scope);
  if (Is(node, "repaint")) return Repaint(node, scope);
  if (Is(node, "inside")) return Inside(node, scope);
  if (Is(node, "plane")) return Perspective(node, scope);
  if (Is(node, "item")) return Item(node, scope);
  // Built-in names are tested first, so a stamp with such a name is not reached from here; a stamp
  // in turn goes before an icon.
  if (const Node stamp = studio_.library.FindStamp(node.name(), node)) return Stamp(stamp, node, scope);
  Icon(node, scope);
}

void Expander::Repeat(Node node, Scope& scope) {
  Element element(node, scope, {});
  const auto words = Split(element.Take("of"));
  const std::string counter = element.Take("var", "i");
  const double count = element.TakeNumber("n", static_cast<double>(words.size()));
  element.RefuseRest("n, of and var");
  // Words are reused in turn: of="red blue" with n="5" gives red, blue, red, blue, red. A fraction
  // rounds up, so n="2.5" runs for 0, 1 and 2.
  for (int i = 0; i < count; ++i) {
    Scope turn = scope.Inner(Format(i));
    turn.Set(counter, i);
    if (!words.empty()) {
      turn.Set("it", words[i % words.size()]);
      turn.Set("count", count);
    }
    DrawChildren(node, turn);
  }
}

void Expander::Group(Node node, Scope& scope) {
  Element element(node, scope, {"x", "y", "scale"});
  const Vec at = TakePosition(element);
  const Pose pose = PlacedAt(at, element);
  Grouped(pose, at, Passed(element), [&] { DrawChildren(node, scope); });
}

void Expander::Slot(Node node, Scope& scope) {
  if (!call_) throw std::runtime_error("<children/> belongs in a stamp");
  const Call& call = *call_;
  // The content was written by the caller, so it is drawn in the caller's scope. The random draw
  // gives several slots of one stamp seeds of their own, and the attributes hand numbers over from
  // the stamp.
  Scope inner = call.scope.Inner(fmt::format("{}", scope.Random()));
  SetVariables(node, scope, inner);
  // A `children` inside the content refers to the stamp around the call; without this step it
  // would draw the same content again and again.
  const Override outer(call_, call.outer);
  DrawChildren(call.node, inner);
}

void Expander::Lit(Node node, Scope& scope) {
  const Override out(out_, &light_);
  Group(node, scope);
}

void Expander::Repaint(Node node, Scope& scope) {
  const size_t lights = light_.body.size();
  Group(node, scope);
  // Output is only added behind the remembered length, so cutting back to it removes just what
  // this group put in the light map.
  light_.body.resize(lights);
}

void Expander::Inside(Node node, Scope& scope) {
  Element element(node, scope, {"x", "y", "width", "height"});
  std::string shape = fmt::format(R"(<path d="{}"/>)", element.Take("d"));
  if (element.Has("width")) {
    const Vec at = TakePosition(element), size{element.TakeNumber("width"), element.TakeNumber("height")};
    shape = fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}"/>)", Format(at.x), Format(at.y),
                        Format(size.x), Format(size.y), Format(element.TakeNumber("rx")));
  }
  element.RefuseRest("at (x y w h) and rx, or d");
  // When everything is measured, the clip shape stands for the content, since what sticks out is
  // cut off. When a part is sought, the children have to be walked to find it.
  if (measuring_ && !sought_) {
    out_->body += shape;
  } else {
    Grouped({}, {}, DefineClip(shape), [&] { DrawChildren(node, scope); });
  }
}

void Expander::Perspective(Node node, Scope& scope) {
  Element element(node, scope, {});
  const auto corners = element.TakeNumbers("corners"), size = element.TakeNumbers("size");
  const std::string fill = element.Take("fill");
  const auto texture = Split(element.Take("tex"));
  element.RefuseRest("corners, size, fill and tex");
  if (corners.size() != 8 || size.size() != 2) throw std::runtime_error("a plane needs four corners and a size");
  const std::string outline = fmt::format(R"(<polygon points="{:.2f}")", fmt::join(corners, " "));
  const Plane plane(
      {{{corners[0], corners[1]}, {corners[2], corners[3]}, {corners[4], corners[5]}, {corners[6], corners[7]}}},
      {size[0], size[1]});
  // The first group inside with a transform works the plane into it, and Grouped then clears
  // plane_ for its content, so the projection is not applied twice. The pointer is restored before
  // the local plane is destroyed.
  const Override projected(plane_, &plane);
  if (!fill.empty() && !sought_) out_->body += fmt::format(R"({} fill="{}"/>)", outline, Paint(fill));
  if (!texture.empty() && !measuring_) {
    Grouped({}, {}, DefineClip(outline + "/>"), [&] { DrawTexture(texture[0], fill, {size[0], size[1]}, node); });
  }
  DrawChildren(node, scope);
}

void Expander::Copy(Node node, Scope& scope) {
  Element element(node, scope, {"x", "y", "scale"});
  Node original = Is(node, "backdrop") ? studio_.place : Node();
  for (const char* kind : {"location", "closeup", "hidden", "overlay"}) {
    if (!element.Has(kind)) continue;
    const bool in_closeup = Is(studio_.place, "closeup") && kind == std::string_view("overlay");
    original =
        studio_.library.Numbered(in_closeup ? "closeup-overlay" : kind, static_cast<int>(element.TakeNumber(kind)));
  }
  if (!original) throw std::runtime_error("name a location, closeup, hidden or overlay to copy");
  const Vec at = TakePosition(element);
  const Pose pose = PlacedAt(at, element);
  element.RefuseRest("location, closeup, hidden or overlay, and a pose");
  const size_t lights = light_.body.size();
  Grouped(pose, at, "", [&] {
    Moment still;
    Scope fresh(still, 0);
    // A backdrop or an overlay number inside the copy then refers to the copied place; for an
    // overlay, that is the element around it.
    const Override place(studio_.place, Is(original, "overlay") ? original.parent() : original);
    DrawChildren(original, fresh);
  });
  // The place's own lamps shine on this drawing already.
  if (original == studio_.place) light_.body.resize(lights);
}

void Expander::Item(Node node, Scope& scope) {
  Element element(node, scope, {"x", "y", "size"});
  const Node item = studio_.library.Numbered("inventory", static_cast<int>(element.TakeNumber("n")));
  const Vec at = TakePosition(element);
  const Box ink = Measure(studio_, item);
  // The longer side is fitted to the size: ink of 120 by 40 at size 60 gives 0.5. The 1.0 keeps an
  // empty drawing from dividing by zero.
  const double scale = element.TakeNumber("size", 60) / std::max({ink.w, ink.h, 1.0});
  const bool stands = element.TakeNumber("mid") == 0;
  // Unless `mid` is set, y is where the foot rests: at y 100, with ink 40 high and scale 0.5, the
  // centre is at 90.
  const Vec centre{at.x, stands ? at.y - ink.h * scale / 2 : at.y};
  Pose pose = element.TakePose(centre);
  // Asked of the node, because TakePose has already removed these attributes from the element.
  const bool rests = stands && !node.attribute("rotate") && !node.attribute("move") && !node.attribute("turn");
  element.RefuseRest("n, at (x y size), mid and a pose");
  pose.transform += fmt::format("translate({} {}) scale({:.5f}) translate({} {}) ", Format(centre.x), Format(centre.y),
                                scale, Format(-ink.Centre().x), Format(-ink.Centre().y));
  Grouped(pose, at, "", [&] {
    if (rests && !measuring_) {
      // The shadow is written first to lie under the item, and in the units of the ink, because
      // the group scales both.
      out_->body += fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}" fill-opacity=".55"/>)",
                                Format(ink.Centre().x), Format(ink.y + ink.h), Format(ink.w * 0.65),
                                Format(ink.w * 0.13), Paint("#000:soft"));
    }
    Moment still;
    // The same kind of scope as in Measure, so that the drawing matches the box its scale came
    // from.
    Scope fresh(still, 0);
    DrawThing(item, fresh);
  });
}

void Expander::Stamp(Node stamp, Node node, Scope& scope) {
  const bool placed = !stamp.attribute("fixed").as_bool();
  const std::string_view declared = stamp.attribute("params").value();
  std::vector<std::string> names, defaults;
  if (placed) names = {"x", "y"};
  for (const std::string& parameter : Split(declared)) {
    const size_t equals = parameter.find('=');
    names.push_back(parameter.substr(0, equals));
    defaults.push_back(equals == parameter.npos ? "" : parameter.substr(equals + 1));
  }
  Element element(node, scope, names);
  Scope inner = scope.Detached("");
  for (size_t i = 0; i < defaults.size(); ++i) {
    const std::string& name = names[i + (placed ? 2 : 0)];
    // Parameters are taken before the pose, so one named like a pose attribute goes to the stamp.
    // With params="width=40 fill=red" and at="10 20 80", width is 80, evaluated because its
    // default is a number, and fill stays red.
    if (IsNumber(defaults[i]) && element.Has(name)) {
      inner.Set(name, element.TakeNumber(name));
    } else {
      // The default is substituted in the new scope, so it can use parameters declared before it.
      inner.Set(name, element.Take(name, inner.Substitute(defaults[i])));
    }
  }
  const Vec at = placed ? TakePosition(element) : Vec{};
  const Pose pose = PlacedAt(at, element);
  element.RefuseRest(declared);
  const Call call{node, scope, call_};
  const Override calling(call_, &call);
  Grouped(pose, at, "", [&] { DrawChildren(stamp, inner); });
}

void Expander::Verbatim(Node node, Scope& scope) {
  const std::string attributes = Passed(Element(node, scope, {}));
  // The attributes are worked out before the tag is opened, and errors of the children end in
  // their own Draw, so an opened tag gets closed.
  out_->body += fmt::format("<{}{}>", node.name(), attributes);
  DrawChildren(node, scope);
  out_->body += fmt::format("</{}>", node.name());
}

}  // namespace painter
