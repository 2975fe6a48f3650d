// One source element with its attributes worked out, and the pose that they give it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "painter/box.h"
#include "painter/draw/library.h"
#include "painter/draw/scope.h"

namespace painter {

struct Pose {
  std::string transform;  // empty when the element stays where it is
  double opacity = 1;
};

class Element {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  // The words of `at` go to the `positional` names in turn; `_` leaves one out.
  Element(Node node, Scope& scope, const std::vector<std::string>& positional);

  bool Has(std::string_view name) const;
  // These remove the attribute, so that what is left over can be passed on or refused.
  std::string Take(std::string_view name, std::string_view fallback = "");
  double TakeNumber(std::string_view name, double fallback = 0);
  std::vector<double> TakeNumbers(std::string_view name);
  // Takes scale, rotate, flip, opacity and the motions, all about `pivot` unless the element names its own.
  Pose TakePose(Vec pivot);

  const Attributes& rest() const { return attributes_; }
  void RefuseRest(std::string_view allowed) const;

 private:
  double Progress();
  double Keyframed(const std::vector<double>& keys, double progress, size_t stride = 1, size_t offset = 0) const;
  double Swing(std::string_view name);

  Node node_;
  Scope& scope_;
  Attributes attributes_;
};

// What decides an element's chance: a thing keeps its shape wherever it is written with the same `at`.
std::string SeedOf(Node node);

}  // namespace painter
