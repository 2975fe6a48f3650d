// Variables, arithmetic and repeatable chance for attribute values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace painter {

// The instant being drawn. `read` tells afterwards whether the drawing depends on it.
struct Moment {
  int frame = 0, frames = 1;
  double seconds = 1;
  bool loops = true;  // the last frame stops one step short of the end
  bool read = false;

  double Progress() const { return static_cast<double>(frame) / (loops || frames == 1 ? frames : frames - 1); }
};

class Scope {
 public:
  Scope(Moment& moment, uint64_t salt) : moment_(moment), salt_(salt), chance_(salt) {}

  // A scope with chance of its own, so that editing one element never reshuffles another.
  Scope Inner(std::string_view seed) const;
  // The same, but blind to the variables of this one.
  Scope Detached(std::string_view seed) const;

  void Set(std::string_view name, std::string value);
  void Set(std::string_view name, double value);
  const std::string* Find(std::string_view name) const;

  // Replaces `$name`, `{expression ...}` and `[one|of|these]`.
  std::string Substitute(std::string_view text);
  // An expression has no spaces; spaces part one from the next.
  double Evaluate(std::string_view expression);
  std::vector<double> EvaluateAll(std::string_view expressions);
  // `name=word|word` compares a variable with words; anything else is an expression that holds when not 0.
  bool Holds(std::string_view condition);

  double Variable(std::string_view name);
  double Random();

 private:
  Moment& moment_;
  uint64_t salt_, chance_;
  const Scope* outer_ = nullptr;
  std::vector<std::pair<std::string, std::string>> variables_;
};

std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");
bool IsNumber(std::string_view text);
std::string Format(double number);

}  // namespace painter
