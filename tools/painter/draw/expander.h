// Expands the drawing language (docs/content.md) into plain SVG.
#pragma once

#include <map>
#include <set>
#include <string>

#include "painter/draw/element.h"
#include "painter/draw/library.h"
#include "painter/draw/plane.h"
#include "painter/draw/scope.h"

namespace painter {

struct Markup {
  std::map<std::string, std::string> definitions;  // by id
  std::string body;

  std::string Svg() const;
};

// What the drawings of one work have in common.
struct Studio {
  const Library& library;
  std::set<std::string>& errors;  // a faulty element is reported here and left out
  Node place;                     // what <backdrop/> repeats
  std::string language = "en";
  bool localized = false;  // something drawn differs by language
};

class Expander {
 public:
  explicit Expander(Studio& studio) : studio_(studio) {}

  void Draw(Node node, Scope& scope);
  void DrawChildren(Node parent, Scope& scope);
  // An element that names its icon, or else holds its drawing: <find> and <inventory>.
  void DrawThing(Node node, Scope& scope);
  void DrawStamp(const std::string& name, Node caller, Scope& scope);

  // The rectangle of `part` (or of everything) within `parent`, without glows and shadows.
  static Box Measure(Studio& studio, Node parent, Node part = {});

  const Markup& paint() const { return paint_; }
  const Markup& light() const { return light_; }
  const std::set<std::string>& icons() const { return icons_; }

 private:
  // The stamp call whose content <children/> draws.
  struct Call {
    Node node;
    Scope& scope;
    const Call* outer;
  };

  bool IsWanted(Node node, Scope& scope);
  void Dispatch(Node node, Scope& scope);
  // Runs `content` inside a group, in the picture and in the light map alike.
  template <class Content>
  void Grouped(Pose pose, Vec origin, const std::string& attributes, Content content);

  void Repeat(Node node, Scope& scope);
  void Group(Node node, Scope& scope);
  void Slot(Node node, Scope& scope);
  void Lit(Node node, Scope& scope);
  // A part of the backdrop drawn again, without its lamps shining twice.
  void Repaint(Node node, Scope& scope);
  void Inside(Node node, Scope& scope);
  void Perspective(Node node, Scope& scope);
  void Copy(Node node, Scope& scope);
  void Item(Node node, Scope& scope);
  void Stamp(Node stamp, Node node, Scope& scope);
  void Verbatim(Node node, Scope& scope);

  // shapes.cpp
  void Shape(Node node, Scope& scope);
  void Icon(Node node, Scope& scope);
  std::string Geometry(Node node, Element& element, Scope& scope, Vec& centre);
  std::string Paint(std::string_view text);
  std::string Pattern(const std::string& texture, const std::string& colour, Node caller);
  void DrawTexture(const std::string& name, const std::string& colour, Vec size, Node caller);
  std::string Passed(const Element& element);
  std::string DefineClip(const std::string& shapes);

  Studio& studio_;
  Markup paint_, light_;
  Markup* out_ = &paint_;
  std::set<std::string> icons_;
  const Plane* plane_ = nullptr;
  const Call* call_ = nullptr;
  int depth_ = 0;
  bool measuring_ = false;
  Node sought_;
};

std::string Escaped(std::string_view text);

// Gives a variable another value until the end of the block.
template <class T>
class Override {
 public:
  Override(T& variable, std::type_identity_t<T> value) : variable_(variable), before_(std::exchange(variable, value)) {}
  Override(const Override&) = delete;
  ~Override() { variable_ = before_; }

 private:
  T& variable_;
  T before_;
};

template <class Content>
void Expander::Grouped(Pose pose, Vec origin, const std::string& attributes, Content content) {
  if (pose.opacity <= 0) return;
  if (plane_ && !pose.transform.empty()) pose.transform.insert(0, plane_->TransformNear(origin));
  const Override plane(plane_, pose.transform.empty() ? plane_ : nullptr);
  std::string common;
  if (!pose.transform.empty()) common += " transform=\"" + pose.transform + '"';
  if (pose.opacity < 1) common += " opacity=\"" + Format(pose.opacity) + '"';
  const size_t paint_start = paint_.body.size(), light_start = light_.body.size();
  content();
  for (const auto& [markup, start] : {std::pair(&paint_, paint_start), std::pair(&light_, light_start)}) {
    const std::string all = markup == out_ ? common + attributes : common;
    if (markup->body.size() == start || all.empty()) continue;
    markup->body.insert(start, "<g" + all + '>');
    markup->body += "</g>";
  }
}

}  // namespace painter
