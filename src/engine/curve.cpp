// Reading and sampling keyed values.
#include "engine/curve.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {
namespace {

// Turns text such as "0:1;2:5" into keys in order of time, and finds the value at a given time
// between the two keys around it. The easing bends only the fraction of the way between them.
float Eased(float t, Curve::Ease ease) {
  switch (ease) {
    case Curve::Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Curve::Ease::In:
      return t * t;
    case Curve::Ease::Out:
      return t * (2 - t);
    case Curve::Ease::Step:
      // The fraction stays 0, so the earlier key's value holds until the next key's time.
      return 0;
    default:
      return t;
  }
}

glm::vec4 ParseValue(std::string_view text) {
  const std::vector<std::string_view> words = SplitWords(text);
  if (words.empty() || words.size() > 4) throw std::invalid_argument("'" + std::string(text) + "' is no key value");
  if (words[0] == "true" || words[0] == "false") return glm::vec4(words[0] == "true" ? 1.F : 0.F);
  if (words[0].starts_with('#')) {
    Color color;
    Parse(words[0], color);
    return {color.r, color.g, color.b, color.a};
  }
  glm::vec4 value{0};
  for (std::size_t i = 0; i < words.size(); ++i) Parse(words[i], value[static_cast<int>(i)]);
  // A single number fills all four components, while "1 2" leaves the last two at 0.
  return words.size() == 1 ? glm::vec4(value.x) : value;
}

Curve::Key ParseKey(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return {0, ParseValue(text)};
  return {ParseValue(text.substr(0, colon)).x, ParseValue(text.substr(colon + 1))};
}

}  // namespace

glm::vec4 Curve::Sample(float time, Ease ease) const {
  if (keys.empty()) return glm::vec4(0);
  // This finds the first key later than `time`, so the divisor below is above 0 even when keys
  // share a time. For "0:1;2:5" at 0.5 the fraction is 0.25, which gives 2 unless eased.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return last.value + (next->value - last.value) * Eased((time - last.time) / (next->time - last.time), ease);
}

void Parse(std::string_view text, Curve& value) {
  value.keys.clear();
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(';', start), text.size());
    value.keys.push_back(ParseKey(text.substr(start, end - start)));
    start = end + 1;
  }
  if (!std::ranges::is_sorted(value.keys, {}, &Curve::Key::time)) {
    throw std::invalid_argument("the times of '" + std::string(text) + "' do not rise");
  }
}

}  // namespace engine
