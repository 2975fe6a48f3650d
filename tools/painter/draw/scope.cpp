// Substitutes variables and evaluates expressions.
#include "painter/draw/scope.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

namespace painter {
namespace {

// Expands the text of attribute values and works out the expressions in it. Substitute and
// EvaluateAll call each other, and Parser, which gets its text already expanded, comes back to the
// Scope for variables and chance. A lookup climbs from a scope to its outer ones and ends at the
// built-in t, u and frame, whose use is noted in the shared Moment. Chance follows from the salt
// alone, so the same seeds and the same order of draws repeat the same numbers.
constexpr double kTurn = 2 * std::numbers::pi;

// The result differs from the salt even for empty text, so an inner scope with an empty seed still
// has chance of its own.
uint64_t Mix(uint64_t salt, std::string_view text) {
  for (const char c : text) salt = (salt ^ static_cast<uint8_t>(c)) * 0x100000001b3;
  return salt * 0x9e3779b97f4a7c15 + 1;
}

size_t NameLength(std::string_view text) {
  return std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; }) - text.begin();
}

// Recursive descent from the loosest binding to the tightest: Comparison, Sum, Product, Factor.
// Each eats what it understands from the front of rest_, and blanks are not skipped.
class Parser {
 public:
  Parser(std::string_view text, Scope& scope) : whole_(text), rest_(text), scope_(scope) {}

  double Whole() {
    const double value = Comparison();
    // Only the final value is tested for being finite, so 1/0 and 5%0 end here. So does anything
    // left over, such as the <3 of 1<2<3.
    if (!rest_.empty() || !std::isfinite(value)) Fail();
    return value;
  }

 private:
  [[noreturn]] void Fail() const { throw std::runtime_error(fmt::format("cannot work out '{}'", whole_)); }

  bool Take(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  double Comparison() {
    const double left = Sum();
    // The two-character signs come before > and <, which would otherwise take half of >= and leave
    // Sum to fail on the =.
    if (Take("==")) return left == Sum();
    if (Take("!=")) return left != Sum();
    if (Take(">=")) return left >= Sum();
    if (Take("<=")) return left <= Sum();
    if (Take(">")) return left > Sum();
    if (Take("<")) return left < Sum();
    return left;
  }

  double Sum() {
    for (double value = Product();;) {
      if (Take("+")) {
        value += Product();
      } else if (Take("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take("*")) {
        value *= Factor();
      } else if (Take("/")) {
        value /= Factor();
      } else if (Take("%")) {
        const double divisor = Factor();
        // The result takes the sign of the divisor: -1%5 is -1 - 5 * floor(-0.2), which is 4.
        value -= divisor * std::floor(value / divisor);
      } else {
        return value;
      }
    }
  }

  double Factor() {
    if (Take("-")) return -Factor();
    if (Take("(")) {
      const double value = Comparison();
      if (!Take(")")) Fail();
      return value;
    }
    if (rest_.empty() || !std::isalpha(static_cast<unsigned char>(rest_.front()))) {
      double value = 0;
      const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
      if (error != std::errc()) Fail();
      rest_ = {end, rest_.end()};
      return value;
    }
    const std::string_view name = rest_.substr(0, NameLength(rest_));
    rest_.remove_prefix(name.size());
    if (!Take("(")) return scope_.Variable(name);
    std::vector<double> arguments{Comparison()};
    while (Take(",")) arguments.push_back(Comparison());
    if (!Take(")")) Fail();
    return Call(name, arguments);
  }

  double Call(std::string_view name, const std::vector<double>& a) {
    if (a.size() == 1) {
      if (name == "sin") return std::sin(a[0] * kTurn / 360);
      if (name == "cos") return std::cos(a[0] * kTurn / 360);
      if (name == "abs") return std::abs(a[0]);
      if (name == "floor") return std::floor(a[0]);
      if (name == "ceil") return std::ceil(a[0]);
      if (name == "sqrt") return std::sqrt(a[0]);
      if (name == "wave") return std::sin(a[0] * kTurn * scope_.Variable("u"));
    } else if (a.size() == 2) {
      if (name == "rnd") return std::lerp(a[0], a[1], scope_.Random());
      if (name == "min") return std::min(a[0], a[1]);
      if (name == "max") return std::max(a[0], a[1]);
      if (name == "pow") return std::pow(a[0], a[1]);
      if (name == "ramp") {
        const double f = std::clamp((scope_.Variable("t") - a[0]) / (a[1] - a[0]), 0.0, 1.0);
        // Eases in and out: ramp(1,3) at t = 1.5 has f = 0.25 and gives 0.15625. It stays 0 before
        // t = 1 and 1 after t = 3.
        return f * f * (3 - 2 * f);
      }
    } else if (a.size() == 3) {
      if (name == "mix") return std::lerp(a[0], a[1], a[2]);
      // Both branches are worked out by now, so a rnd in the unused one still moves chance on, and
      // an unknown name there still throws.
      if (name == "if") return a[0] != 0 ? a[1] : a[2];
    }
    // The index counts from 0 and loses its fraction: nth(1,10,20,30) is 20. An index outside the
    // list throws.
    if (name == "nth" && a[0] >= 0 && a[0] + 1 < static_cast<double>(a.size())) return a[static_cast<size_t>(a[0]) + 1];
    Fail();
  }

  std::string_view whole_, rest_;
  Scope& scope_;
};

}  // namespace

// The inner scope keeps a bare pointer to this one, which must outlive it. Its chance starts from
// salt_ and not chance_, so draws already made here do not change it.
Scope Scope::Inner(std::string_view seed) const {
  Scope inner = Detached(seed);
  inner.outer_ = this;
  return inner;
}

Scope Scope::Detached(std::string_view seed) const { return {moment_, Mix(salt_, seed)}; }

// Adds without replacing; Find searches from the back, so the newest value wins.
void Scope::Set(std::string_view name, std::string value) { variables_.emplace_back(name, std::move(value)); }

void Scope::Set(std::string_view name, double value) { Set(name, Format(value)); }

const std::string* Scope::Find(std::string_view name) const {
  for (auto variable = variables_.rbegin(); variable != variables_.rend(); ++variable) {
    if (variable->first == name) return &variable->second;
  }
  return outer_ ? outer_->Find(name) : nullptr;
}

double Scope::Variable(std::string_view name) {
  if (const std::string* text = Find(name)) {
    double value = 0;
    if (std::from_chars(text->data(), text->data() + text->size(), value).ec == std::errc()) return value;
    throw std::runtime_error(fmt::format("{} is '{}', not a number", name, *text));
  }
  if (name != "t" && name != "u" && name != "frame") {
    throw std::runtime_error(fmt::format("'{}' is neither a number nor a variable", name));
  }
  // A variable named t, u or frame has returned above, so it hides the built-in one and leaves
  // this mark alone.
  moment_.read = true;
  return name == "frame" ? moment_.frame : moment_.Progress() * (name == "t" ? moment_.seconds : 1);
}

double Scope::Random() {
  uint64_t bits = chance_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  // The upper 53 bits fit a double exactly, so the result is at least 0 and always below 1. The
  // index into the choices in Substitute relies on that.
  return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

std::string Scope::Substitute(std::string_view text) {
  std::string out;
  for (size_t mark; (mark = text.find_first_of("${[")) != text.npos;) {
    const char opener = text[mark];
    out += text.substr(0, mark);
    text.remove_prefix(mark + 1);
    const size_t length = opener == '$' ? NameLength(text) : text.find(opener == '{' ? '}' : ']');
    if (length == text.npos) throw std::runtime_error(fmt::format("'{}' is never closed", opener));
    const std::string_view body = text.substr(0, length);
    text.remove_prefix(length + (opener != '$'));
    if (body.empty()) {
      out += opener;
    } else if (opener == '$') {
      const std::string* value = Find(body);
      // A variable's text goes in as it stands and is not expanded again. Only a name that Find
      // does not know goes on to the built-in ones.
      out += value ? *value : Format(Variable(body));
    } else if (opener == '{') {
      for (const double value : EvaluateAll(body)) out += Format(value) + ' ';
      out.pop_back();
    } else {
      // Expanded before it is split, so a variable holding oak|ash adds two choices.
      const auto choices = Split(Substitute(body), "|");
      out += choices.at(static_cast<size_t>(Random() * static_cast<double>(choices.size())));
    }
  }
  return out += text;
}

double Scope::Evaluate(std::string_view expression) {
  if (expression.find_first_of("${[") == expression.npos) return Parser(expression, *this).Whole();
  return Parser(Substitute(expression), *this).Whole();
}

std::vector<double> Scope::EvaluateAll(std::string_view expressions) {
  std::vector<double> values;
  // Expanding comes before splitting: with p holding "10 20", the text "$p 5+5" gives 10, 20 and
  // 10.
  for (const std::string& expression : Split(Substitute(expressions))) values.push_back(Evaluate(expression));
  return values;
}

bool Scope::Holds(std::string_view condition) {
  const size_t length = NameLength(condition);
  const std::string_view rest = condition.substr(length);
  // A single = after the name compares text, so 1 and 1.0 differ there; ==, >= and the like go to
  // the parser and compare numbers.
  if (!rest.starts_with("=") || rest.starts_with("==")) return Evaluate(condition) != 0;
  const std::string value = Substitute("$" + std::string(condition.substr(0, length)));
  return std::ranges::count(Split(rest.substr(1), "|"), value) > 0;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  for (size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
    start += words.emplace_back(text.substr(start, text.find_first_of(separators, start) - start)).size();
  }
  return words;
}

bool IsNumber(std::string_view text) {
  return text.find_first_not_of("-.0123456789") == text.npos && text.find_first_of("0123456789") != text.npos;
}

// Adding 0.0 turns a negative zero into a plain one, so -0.0004 does not come out with a minus
// sign.
std::string Format(double number) { return fmt::format("{}", std::round(number * 1000) / 1000 + 0.0); }

}  // namespace painter
