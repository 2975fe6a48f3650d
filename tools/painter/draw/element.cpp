// Works out attributes, placement and motion.
#include "painter/draw/element.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace painter {
namespace {

// Turns one source element into values that the drawing code can use. The constructor gathers the
// attributes, and the Take methods remove them as they are read, so whatever is left at the end
// can be passed on or refused. TakePose reads placement and motion and folds them into one
// transform and one opacity, using the scope's time variables. Because reading removes, an
// attribute can be read only once, and RefuseRest has to come last.
constexpr double kTurn = 2 * std::numbers::pi;

// Attributes that say whether and how often an element is drawn, or that speak to the planner.
bool IsDirective(std::string_view name) {
  // A directive missing from this list would land in attributes_ and be refused or passed on.
  constexpr std::string_view kDirectives[] = {"at",    "if",   "unless", "show", "only",
                                              "times", "step", "seed",   "spot", "en"};
  return std::ranges::count(kDirectives, name) > 0;
}

}  // namespace

Element::Element(Node node, Scope& scope, const std::vector<std::string>& positional) : node_(node), scope_(scope) {
  const auto words = Split(scope.Substitute(node.attribute("at").value()));
  if (words.size() > positional.size()) {
    throw std::runtime_error(fmt::format("<{}> takes at=\"{}\"", node.name(), fmt::join(positional, " ")));
  }
  for (size_t i = 0; i < words.size(); ++i) {
    // A written attribute wins over its word in `at`, which keeps the name from being stored
    // twice. With the names x, y and scale, at="10 _ 2" gives x=10 and scale=2.
    if (words[i] != "_" && !node.attribute(positional[i].c_str())) attributes_.emplace_back(positional[i], words[i]);
  }
  for (const auto attribute : node.attributes()) {
    if (!IsDirective(attribute.name())) attributes_.emplace_back(attribute.name(), scope.Substitute(attribute.value()));
  }
}

bool Element::Has(std::string_view name) const {
  return std::ranges::count(attributes_, name, &Attributes::value_type::first) > 0;
}

std::string Element::Take(std::string_view name, std::string_view fallback) {
  const auto found = std::ranges::find(attributes_, name, &Attributes::value_type::first);
  if (found == attributes_.end()) return std::string(fallback);
  std::string value = std::move(found->second);
  attributes_.erase(found);
  return value;
}

double Element::TakeNumber(std::string_view name, double fallback) {
  return Has(name) ? scope_.Evaluate(Take(name)) : fallback;
}

std::vector<double> Element::TakeNumbers(std::string_view name) {
  return Has(name) ? scope_.EvaluateAll(Take(name)) : std::vector<double>();
}

void Element::RefuseRest(std::string_view allowed) const {
  if (attributes_.empty()) return;
  throw std::runtime_error(fmt::format("<{}> has no '{}'; it takes {}", node_.name(), attributes_[0].first, allowed));
}

double Element::Progress() {
  const auto span = TakeNumbers("during");
  const std::string ease = Take("ease", "both");
  // With during="2 4" and t=2.5, f is 0.25: `in` gives 0.0625, `out` 0.4375, and `both`, like an
  // unknown word, 0.15625. Without two numbers the motion follows u.
  const double f = span.size() == 2 ? std::clamp((scope_.Variable("t") - span[0]) / (span[1] - span[0]), 0.0, 1.0)
                                    : scope_.Variable("u");
  if (ease == "in") return f * f;
  if (ease == "out") return f * (2 - f);
  return ease == "none" ? f : f * f * (3 - 2 * f);
}

// A single key is the end of a motion that starts from nothing.
double Element::Keyframed(const std::vector<double>& keys, double progress, size_t stride, size_t offset) const {
  const size_t count = keys.size() / stride;
  if (count == 0 || keys.size() % stride != 0) throw std::runtime_error("move takes pairs of numbers");
  if (count == 1) return keys[offset] * progress;
  const double position = progress * static_cast<double>(count - 1);
  // At progress 1 the position is the last key, so the index stops one short and lerp gets there
  // with fraction 1. Keys 0 90 30 at 0.75 give position 1.5, halfway from 90 to 30: 60.
  const size_t key = std::min(static_cast<size_t>(position), count - 2);
  return std::lerp(keys[key * stride + offset], keys[(key + 1) * stride + offset], position - static_cast<double>(key));
}

// "amount cycles phase"
double Element::Swing(std::string_view name) {
  const auto swing = TakeNumbers(name);
  if (swing.empty()) return 0;
  const double cycles = swing.size() > 1 ? swing[1] : 1, phase = swing.size() > 2 ? swing[2] : 0;
  return swing[0] * std::sin(kTurn * (cycles * scope_.Variable("u") + phase));
}

Pose Element::TakePose(Vec pivot) {
  Pose pose{.opacity = TakeNumber("opacity", 1)};
  if (const auto own = TakeNumbers("pivot"); own.size() == 2) pivot = {own[0], own[1]};
  const auto scales = TakeNumbers("scale");
  Vec scale = scales.empty() ? Vec{1, 1} : Vec{scales.front(), scales.back()};
  if (TakeNumber("flip") != 0) scale.x = -scale.x;
  Vec shift{Swing("shake"), Swing("bob")};
  double angle = TakeNumber("rotate") + Swing("sway");
  if (Has("spin")) angle += 360 * TakeNumber("spin") * scope_.Variable("u");
  const double pulse = 1 + Swing("pulse");
  scale = {scale.x * pulse, scale.y * pulse};
  if (Has("flicker")) {
    Scope instant = scope_.Inner(Format(scope_.Variable("frame")));
    pose.opacity *= 1 - TakeNumber("flicker") * instant.Random();
  }
  if (Has("move") || Has("turn") || Has("grow") || Has("fade")) {
    // Progress takes `during` and `ease`, so it runs once and the motions share its result.
    // Without a motion both stay behind for RefuseRest to find.
    const double progress = Progress();
    if (const auto keys = TakeNumbers("move"); !keys.empty()) {
      shift = {shift.x + Keyframed(keys, progress, 2, 0), shift.y + Keyframed(keys, progress, 2, 1)};
    }
    if (Has("turn")) angle += Keyframed(TakeNumbers("turn"), progress);
    if (Has("fade")) pose.opacity *= Keyframed(TakeNumbers("fade"), progress);
    const double growth = Has("grow") ? Keyframed(TakeNumbers("grow"), progress) : 1;
    scale = {scale.x * growth, scale.y * growth};
  }

  // A drawing shrunk to nothing counts as invisible, and Grouped then skips its content; abs keeps
  // a flipped one visible.
  if (std::abs(scale.x * scale.y) < 1e-5) pose.opacity = 0;
  if (Has("transform")) pose.transform = Take("transform") + ' ';
  // SVG applies these from right to left: pivot to the origin, scale, turn, then back with the
  // shift. With pivot x 10 and scale 2, x 15 lands at 20. A pose that changes nothing adds no
  // transform, so Grouped leaves the current plane in force.
  if (shift.x != 0 || shift.y != 0 || angle != 0 || scale.x != 1 || scale.y != 1) {
    pose.transform += fmt::format("translate({} {}) rotate({}) scale({} {}) translate({} {}) ",
                                  Format(pivot.x + shift.x), Format(pivot.y + shift.y), Format(angle), Format(scale.x),
                                  Format(scale.y), Format(-pivot.x), Format(-pivot.y));
  }
  return pose;
}

std::string SeedOf(Node node) {
  std::string seed = node.name();
  // With `at`, changes to the other attributes leave the chance alone, and `seed` tells apart two
  // things at one place. The text counts as written, before substitution.
  if (node.attribute("at")) return seed + node.attribute("at").value() + node.attribute("seed").value();
  for (const auto attribute : node.attributes()) seed += attribute.value();
  return seed;
}

}  // namespace painter
