// The elements that put paint down: SVG shapes with their materials, and icons.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "painter/draw/expander.h"
#include "painter/figures.h"
#include "painter/pack.h"

namespace painter {
namespace {

// Turns shape and icon elements into SVG text at the end of the current output's body. Gradients,
// patterns, clips and icon outlines go into that output's definitions under an id made from their
// content or name, so each is written once and then referred to. Shape has Geometry place the
// element, settles paint and ink, lays one or more coats over the same outline and hands them to
// Grouped. Icon builds its layers in the units of the icon set and scales them at the end.
constexpr double kTile = 240;  // the side of a texture's repeating square

const std::vector<std::string>& Positional(Node shape) {
  static const std::map<std::string, std::vector<std::string>> kNames{
      {"rect", {"x", "y", "width", "height", "fill", "rx"}},
      {"circle", {"cx", "cy", "r", "fill"}},
      {"ellipse", {"cx", "cy", "rx", "ry", "fill"}},
      {"line", {"x1", "y1", "x2", "y2", "stroke", "stroke-width"}},
      {"text", {"x", "y", "font-size", "fill"}},
      {"path", {"fill"}},
      {"polygon", {"fill"}},
      {"polyline", {"stroke", "stroke-width"}},
  };
  // Throws for a tag without an entry, so a new kind of shape needs its list of names here before
  // Shape can draw it.
  return kNames.at(shape.name());
}

std::string ColourOf(std::string_view paint) { return std::string(paint.substr(0, paint.find(':'))); }

std::string ShadingOf(std::string_view paint) {
  return paint.find(':') == paint.npos ? "" : std::string(paint.substr(paint.find(':') + 1));
}

bool IsPlainSvg(std::string_view paint) {
  return paint == "none" || paint.starts_with("url(") || paint.starts_with("rgb");
}

// The outline of a box with elliptical corners.
std::vector<Vec> RoundedBox(const Box& box, Vec radius) {
  // Four steps stand at 0, 30, 60 and 90 degrees of each quarter turn, 16 points in all, starting
  // at the lower right. Without a radius the four bare corners are enough.
  const int steps = radius.x > 0 ? 4 : 1;
  std::vector<Vec> points;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec centre{corner == 0 || corner == 3 ? box.x + box.w - radius.x : box.x + radius.x,
                     corner < 2 ? box.y + box.h - radius.y : box.y + radius.y};
    for (int step = 0; step < steps; ++step) {
      const double angle = (corner + step / 3.0) * std::numbers::pi / 2;
      points.push_back({centre.x + radius.x * std::cos(angle), centre.y + radius.y * std::sin(angle)});
    }
  }
  return points;
}

std::string Points(std::string_view tag, const std::vector<Vec>& points, const Plane* plane) {
  std::string svg = fmt::format("{} points=\"", tag);
  for (const Vec point : points) {
    const Vec at = plane ? plane->Project(point) : point;
    svg += fmt::format("{:.2f},{:.2f} ", at.x, at.y);
  }
  return svg + '"';
}

// A split of 0.55 puts the inner stops at 0.53 and 0.57, so one colour gives way to the other in a
// narrow band.
std::string TwoColourGradient(std::string_view id, const Colour& top, const Colour& bottom, double split) {
  return fmt::format(
      R"(<linearGradient id="{}" x2="0" y2="1"><stop stop-color="{}"/><stop offset="{}" stop-color="{}"/>)"
      R"(<stop offset="{}" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
      id, top.Shaded(22).Hex(), Format(split - 0.02), top.Shaded(-15).Hex(), Format(split + 0.02),
      bottom.Shaded(10).Hex(), bottom.Shaded(-32).Hex());
}

// The leading letter keeps the id a valid XML name even when the digest starts with a digit.
std::string Id(std::string_view description) { return "p" + Digest(description).substr(0, 10); }

}  // namespace

std::string Expander::Paint(std::string_view text) {
  if (IsPlainSvg(text)) return std::string(text);
  const Colour colour = studio_.library.palette().Parse(ColourOf(text));
  const std::string shading = ShadingOf(text);
  if (shading.empty() || shading == "f") return colour.Hex();
  // Shading and colour alone make the id, so shapes painted alike share a gradient: "#0c0716:up"
  // becomes up-0c0716.
  const std::string id = shading + '-' + colour.Hex().substr(1);
  if (!out_->definitions.contains(id)) out_->definitions.emplace(id, Gradient(id, colour, shading));
  return "url(#" + id + ')';
}

// Writes the attributes that nothing has taken, so it must run after the last Take that concerns
// the element; one taken later would be written here as well.
std::string Expander::Passed(const Element& element) {
  std::string svg;
  for (const auto& [name, value] : element.rest()) {
    const bool is_paint = name == "fill" || name == "stroke" || name == "stop-color";
    svg += fmt::format(R"( {}="{}")", name, is_paint ? Paint(value) : Escaped(value));
  }
  return svg;
}

std::string Expander::DefineClip(const std::string& shapes) {
  const std::string id = Id(shapes);
  out_->definitions.try_emplace(id, fmt::format(R"(<clipPath id="{}">{}</clipPath>)", id, shapes));
  return fmt::format(R"svg( clip-path="url(#{})")svg", id);
}

void Expander::DrawTexture(const std::string& name, const std::string& colour, Vec size, Node caller) {
  if (name == "none") return;
  // A moment and a salt of its own keep a texture the same in every frame and for every shape.
  // That lets Pattern store one tile per texture and colour, and a look at the time here does not
  // mark the caller's moment as read. The stamp sees no variables but w, h and c.
  Moment still;
  Scope scope(still, 0);
  scope.Set("w", size.x);
  scope.Set("h", size.y);
  scope.Set("c", ColourOf(colour));
  DrawStamp("tex-" + name, caller, scope);
}

// `texture` is a name, then perhaps a scale and an angle.
std::string Expander::Pattern(const std::string& texture, const std::string& colour, Node caller) {
  const std::string id = Id(texture + colour);
  if (!out_->definitions.contains(id)) {
    const auto words = Split(texture);
    const Override flat(plane_, nullptr);
    // The tile is drawn at the end of the body like anything else, cut out from here on into the
    // pattern, and then removed. This works only as long as drawing does nothing to the body but
    // append.
    const size_t start = out_->body.size();
    DrawTexture(words[0], colour, {kTile, kTile}, caller);
    out_->definitions[id] = fmt::format(
        R"svg(<pattern id="{0}" width="{1}" height="{1}" patternUnits="userSpaceOnUse" )svg"
        R"svg(patternTransform="scale({2}) rotate({3})">{4}</pattern>)svg",
        id, kTile, words.size() > 1 ? words[1] : "1", words.size() > 2 ? words[2] : "0", out_->body.substr(start));
    out_->body.resize(start);
  }
  return "url(#" + id + ')';
}

// The shape's tag and the attributes that place it, in perspective where it lies on a plane.
std::string Expander::Geometry(Node node, Element& element, Scope& scope, Vec& centre) {
  const auto number = [&](std::string_view name, double fallback = 0) { return element.TakeNumber(name, fallback); };
  if (Is(node, "rect")) {
    const Box box{number("x"), number("y"), number("width"), number("height")};
    // A corner cannot exceed half of either side: a rect of 100 by 20 with rx 30 gets 10.
    const double round = std::min({number("rx"), box.w / 2, box.h / 2});
    centre = box.Centre();
    if (box.w <= 0 || box.h <= 0) return "";
    // No SVG rect can show perspective, so on a plane the outline becomes a polygon whose points
    // are projected one by one.
    if (plane_) return Points("polygon", RoundedBox(box, {round, round}), plane_);
    return fmt::format(R"(rect x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}" rx="{:.2f}")", box.x, box.y, box.w,
                       box.h, round);
  }
  if (Is(node, "circle") || Is(node, "ellipse")) {
    centre = {number("cx"), number("cy")};
    const double r = number("r");
    const Vec radius{number("rx", r), number("ry", r)};
    const Box box{centre.x - radius.x, centre.y - radius.y, 2 * radius.x, 2 * radius.y};
    if (box.w <= 0 || box.h <= 0) return "";
    if (plane_) return Points("polygon", RoundedBox(box, radius), plane_);
    return fmt::format(R"(ellipse cx="{:.2f}" cy="{:.2f}" rx="{:.2f}" ry="{:.2f}")", centre.x, centre.y, radius.x,
                       radius.y);
  }
  if (Is(node, "text")) {
    centre = {number("x"), number("y")};
    return fmt::format(R"(text x="{}" y="{}" font-size="{}" text-anchor="{}")", Format(centre.x), Format(centre.y),
                       Format(number("font-size", 20)), element.Take("text-anchor", "middle"));
  }
  if (Is(node, "path")) return fmt::format(R"(path d="{}")", Escaped(element.Take("d")));

  std::vector<double> numbers;
  if (Is(node, "line")) {
    numbers = {number("x1"), number("y1"), number("x2"), number("y2")};
  } else {
    std::string list = element.Take("points");
    // Commas may part coordinates as in plain SVG, so "0,0 10,5" becomes four numbers. With a
    // parenthesis in the list they may belong to a call such as max(1,2) and must stay.
    if (list.find('(') == list.npos) std::ranges::replace(list, ',', ' ');
    numbers = scope.EvaluateAll(list);
  }
  std::vector<Vec> points;
  // Numbers go in pairs; an odd one at the end is dropped.
  for (size_t i = 0; i + 1 < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
  if (!points.empty()) centre = points.front();
  return Points(Is(node, "polygon") ? "polygon" : "polyline", points, plane_);
}

void Expander::Shape(Node node, Scope& scope) {
  Element element(node, scope, Positional(node));
  Vec centre;
  const std::string geometry = Geometry(node, element, scope, centre);
  Pose pose = element.TakePose(centre);
  const bool is_text = Is(node, "text");
  // On a plane only text keeps the transform of its pose; outlines that Geometry built from points
  // are projected already.
  if (plane_) pose.transform = is_text ? "scale(1) " + pose.transform : "";

  // A shape with only a stroke gets no fill, where SVG would fill it black. An empty fill means
  // that no fill attribute is written.
  std::string stroke = element.Take("stroke"), fill = element.Take("fill", stroke.empty() || is_text ? "" : "none");
  const double line = element.TakeNumber("sw", element.TakeNumber("stroke-width", 1.2));
  // A named colour is a material: it is modelled, and inked along its edge. A hex colour is flat.
  const bool is_material = !fill.empty() && !IsPlainSvg(fill) && !is_text && out_ == &paint_;
  // A bare name gets the shading v, so "oak" is painted as "oak:v". The suffix f opts out: it
  // stays flat and gets no ink of its own.
  if (is_material && !fill.starts_with('#') && ShadingOf(fill).empty()) fill += ":v";
  const std::string shading = is_material ? ShadingOf(fill) : "";
  const bool is_shaded = !shading.empty() && shading != "f", is_solid = is_shaded && IsSolidShading(shading);
  if (is_solid && stroke.empty()) stroke = ColourOf(fill) + "-68";
  // While measuring, shapes whose shading is not solid are left out altogether.
  if (geometry.empty() || pose.opacity <= 0 || (measuring_ && is_shaded && !is_solid)) return;

  std::string ending = "/>";
  if (is_text) {
    const std::string english = scope.Substitute(node.text().get()), german = element.Take("de");
    // Set whichever language is being drawn, so it tells that the text has a German form and not
    // that German was used.
    studio_.localized |= !german.empty();
    const std::string& words = studio_.language == "de" && !german.empty() ? german : english;
    const bool has_figures = words.find_first_of("0123456789") != std::string::npos && !element.Has("font-family");
    ending = fmt::format("{}>{}</text>", has_figures ? fmt::format(R"( font-family="{}")", kLiningFamily) : "",
                         Escaped(words));
  }
  const std::string texture = element.Take("tex", "none");
  const double drop = element.TakeNumber("drop"), opacity = std::exchange(pose.opacity, 1);
  // Opacity on the element itself would cost a whole extra layer of pixels.
  std::string common = Passed(element);
  // An XML tag may hold an attribute only once, so an opacity that Passed has written already wins
  // over the one from the pose.
  if (opacity < 1 && !element.Has("fill-opacity")) common += fmt::format(R"( fill-opacity="{:.3f}")", opacity);
  if (opacity < 1 && !element.Has("stroke-opacity")) common += fmt::format(R"( stroke-opacity="{:.3f}")", opacity);
  // Projected points leave the stroke's width untouched, so it is scaled here by the plane. Text
  // is transformed as a whole and keeps its width.
  const std::string ink = stroke.empty() ? ""
                                         : fmt::format(R"( stroke="{}" stroke-width="{:.2f}")", Paint(stroke),
                                                       line * (plane_ && !is_text ? plane_->ScaleNear(centre) : 1));

  std::string svg;
  const auto coat = [&](const std::string& attributes) { svg += '<' + geometry + attributes + ending; };
  if (drop != 0 && !measuring_) {
    // Two faint copies make a shadow that is darker near the shape: a drop of 10 moves them by (6,
    // 10) and (3.3, 5.5). Text needs its passed attributes here too, or the shadow's letters could
    // differ in font.
    for (const double reach : {1.0, 0.55}) {
      coat(fmt::format(R"svg( transform="translate({:.1f} {:.1f})" fill="#08040e" fill-opacity="{:.2f}"{})svg",
                       drop * reach * 0.6, drop * reach, opacity * 0.26, is_text ? Passed(element) : ""));
    }
  }
  if (texture.starts_with("none") || texture.empty() || measuring_) {
    // With paint-order the stroke of a text lies under its fill, so a thick outline does not eat
    // into the letters.
    coat((fill.empty() ? "" : fmt::format(R"( fill="{}")", Paint(fill))) + ink + common +
         (is_text ? R"( paint-order="stroke")" : ""));
  } else {
    // Colour first, then the pattern, then a dark gradient that shades the texture, since the
    // pattern covers the shading of the first coat. Only the last coat carries the ink, so the
    // edge is drawn once and on top.
    coat(fmt::format(R"( fill="{}"{})", Paint(fill), common));
    coat(fmt::format(R"( fill="{}"{})", Pattern(texture, ColourOf(fill), node), common));
    coat(fmt::format(R"( fill="{}" fill-opacity="{:.2f}"{})", Paint(shading == "h" ? "#0c0716:left" : "#0c0716:up"),
                     opacity * (shading == "h" ? 0.6 : 0.32), ink));
  }
  Grouped(pose, centre, "", [&] { out_->body += svg; });
}

void Expander::Icon(Node node, Scope& scope) {
  const bool is_item = Is(node, "inventory");
  Element element(node, scope, {"x", "y", "size", "colour", "colour2"});
  // The name comes from name, else icon, else the tag itself, so the tag can be the icon's name.
  // Both attributes are taken in any case.
  const std::string name = element.Take("name", element.Take("icon", node.name()));
  const painter::Icon& icon = studio_.library.icons().Get(name);
  icons_.insert(name);
  const Vec at{element.TakeNumber("x"), element.TakeNumber("y")};
  // The longer side becomes size: bounds of 400 by 200 at size 80 give a scale of 0.2 and a
  // picture of 80 by 40.
  const double size = element.TakeNumber("size", 80), scale = size / std::max(icon.bounds.w, icon.bounds.h);
  // Split drops the blank left by a missing colour2, so one colour serves as both front and back
  // below; "oak iron" in colour alone counts as two.
  const auto colours = Split(element.Take("colour", "wood") + ' ' + element.Take("colour2"));
  const double split = element.TakeNumber("split", 0.55), width = icon.bounds.w * scale;
  // Unless mid is set, x and y mark the middle of the icon's foot, and lift raises it by half its
  // height. Inventory items are centred on the point by default.
  const bool flat = element.TakeNumber("flat") != 0, stands = element.TakeNumber("mid", is_item) == 0;
  const bool backed = element.Take("holes") != "open", shadow = element.TakeNumber("shadow", !flat && !is_item) != 0;
  const double tilt = element.TakeNumber("rotate"), lift = stands ? icon.bounds.h * scale / 2 : 0;
  Pose pose = element.TakePose(at);
  // Taken only so that RefuseRest does not object to them; their values are not used here.
  element.Take("n");
  element.Take("de");
  element.RefuseRest("name, at (x y size colour colour2), split, flat, mid, holes, shadow and a pose");
  if (size <= 0) return;

  const Palette& palette = studio_.library.palette();
  const Colour colour = palette.Parse(ColourOf(colours.at(0))), lower = palette.Parse(ColourOf(colours.back()));
  const std::string id = "icon-" + name;
  // Holds the outline, a clip of the same shape and a back. The back draws each contour as a path
  // of its own, since within a single path the inner contours would cut holes.
  if (!out_->definitions.contains(id)) {
    out_->definitions[id] =
        fmt::format(R"(<path id="{0}" d="{1}"/><clipPath id="{0}-clip"><use href="#{0}"/></clipPath>)"
                    R"(<g id="{0}-back"><path d="{2}"/></g>)",
                    id, icon.path, fmt::join(icon.contours, R"("/><path d=")"));
  }
  const auto use = [&](std::string_view suffix, const std::string& attributes) {
    return fmt::format(R"(<use href="#{}{}" {}/>)", id, suffix, attributes);
  };
  const std::string silhouette = backed ? "-back" : "";
  std::string svg;
  if (flat || measuring_) {
    svg = use("", fmt::format(R"(fill="{}")", Paint(colours[0])));
  } else {
    // Widths are chosen for the finished picture and divided by the scale, which multiplies them
    // again later. Size 80 at scale 0.2 wants a line of 3.2, so 16 is written here.
    const double line = std::clamp(size * 0.04, 1.8, 4.2) / scale, rim = std::clamp(size * 0.018, 0.7, 2.2) / scale;
    const std::string body = Id(colour.Hex() + lower.Hex() + Format(split));
    out_->definitions.try_emplace(
        body, colours.size() > 1 ? TwoColourGradient(body, colour, lower, split) : Gradient(body, colour, "icon"));
    if (shadow)
      svg += use(silhouette, fmt::format(R"(x="{:.1f}" y="{:.1f}" fill="#08040e" fill-opacity=".28")", line * 1.7,
                                         line * (stands ? 0.4 : 1.7)));
    // A stroke straddles its path and the layers above cover the inner half, so about half of this
    // width shows around the icon.
    svg += use("", fmt::format(R"(fill="none" stroke="{}" stroke-width="{:.1f}")", lower.Shaded(-80).Hex(), line));
    if (backed) svg += use("-back", fmt::format(R"(fill="{}")", lower.Shaded(-66).Hex()));
    // The body, moved a little within its own outline, leaves a rim of light along the upper left.
    svg += use("", fmt::format(R"(fill="{}")", colour.Mixed(lower, 30).Shaded(48).Hex()));
    // The clip sits on the group and stays put while the body inside is shifted, so nothing spills
    // over the lower right edge.
    svg += fmt::format(R"svg(<g clip-path="url(#{}-clip)">{}</g>)svg", id,
                       use("", fmt::format(R"svg(x="{:.1f}" y="{:.1f}" fill="url(#{})")svg", rim * 0.7, rim, body)));
  }
  // Transforms apply from right to left: the icon is centred on the origin, scaled, turned about
  // its own middle and only then lifted onto its foot.
  svg = fmt::format(R"svg(<g transform="translate(0 {}) rotate({}) scale({:.5f}) translate({} {})">{}</g>)svg",
                    Format(-lift), Format(tilt), scale, Format(-icon.bounds.Centre().x),
                    Format(-icon.bounds.Centre().y), svg);
  // Put in front of the icon's group, so it is painted first and neither tilts nor rises with it.
  // A width of 80 gives radii of 49.6 and 9.2.
  if (shadow && stands && !measuring_) {
    svg.insert(0, fmt::format(R"(<ellipse rx="{}" ry="{}" fill="{}" fill-opacity=".6"/>)", Format(width * 0.62),
                              Format(2 + width * 0.09), Paint("#08040e:soft")));
  }
  // Added behind the pose's own transform, so the drawing is moved to its place first and the pose
  // then acts on it there.
  pose.transform += fmt::format("translate({} {}) ", Format(at.x), Format(at.y));
  Grouped(pose, at, "", [&] { out_->body += svg; });
}

}  // namespace painter
