// Loads icons and takes their paths apart.
#include "painter/draw/icons.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "painter/draw/scope.h"
#include "painter/pack.h"
#include "painter/render/image.h"

namespace painter {
namespace {

// Loads a set of icons from JSON and prepares each one when it is first asked for. The constructor
// keeps the raw markup by name; Get cuts out the path, has Contours split it, measures the markup
// and stores the result in a cache that the mutex guards. An unknown name raises an error that
// lists similar names, ranked by edit distance and shared words. Numbers skips what it cannot
// read, so compact path data such as 1.5-3 comes out as two numbers.
std::vector<double> Numbers(std::string_view text) {
  std::vector<double> numbers;
  for (const char* at = text.begin(); at != text.end();) {
    double value = 0;
    const auto [end, error] = std::from_chars(at, text.end(), value);
    if (error == std::errc()) numbers.push_back(value);
    at = error == std::errc() ? end : at + 1;
  }
  return numbers;
}

// Follows the pen, because a contour that begins with a relative move cannot otherwise stand alone.
std::vector<std::string> Contours(std::string_view path) {
  // Both halves follow the order of kArguments, so the position modulo 10 serves either case: L is
  // at 11, which gives 1 and two numbers.
  constexpr std::string_view kCommands = "mlthvcsqazMLTHVCSQAZ";
  constexpr size_t kArguments[] = {2, 2, 2, 1, 1, 6, 4, 4, 7, 0};
  std::vector<std::string> contours;
  Vec pen, start;
  while (!path.empty()) {
    const std::string_view step = path.substr(0, path.find_first_of(kCommands, 1));
    path.remove_prefix(step.size());
    const size_t kind = kCommands.find(step.front()) % 10, count = kArguments[kind];
    const char command = kCommands[kind];
    const bool relative = command == step.front();
    // A relative move adds to this prefix: with the pen at 10 10, m5 5 starts the contour at 15
    // 15.
    if (command == 'm') contours.push_back(fmt::format("M{} {}", Format(pen.x), Format(pen.y)));
    contours.back() += step;
    if (command == 'z') pen = start;
    const std::vector<double> numbers = Numbers(step);
    // One command may carry several groups of numbers, each ending in the new point: l3 0 0 4 from
    // 10 10 passes 13 10 and ends at 13 14. Closing takes no numbers, and without the test for
    // count the loop would not end.
    for (size_t end = count; count > 0 && end <= numbers.size(); end += count) {
      if (command != 'v') pen.x = (relative ? pen.x : 0) + numbers[command == 'h' ? end - 1 : end - 2];
      if (command != 'h') pen.y = (relative ? pen.y : 0) + numbers[end - 1];
      if (command == 'm' && end == count) start = pen;
    }
  }
  return contours;
}

int EditDistance(const std::string& a, const std::string& b) {
  std::vector<int> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    int diagonal = row[0]++;
    for (size_t j = 1; j < row.size(); ++j) {
      diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (letter != b[j - 1])}));
    }
  }
  return row.back();
}

}  // namespace

IconSet::IconSet(const std::filesystem::path& json) {
  const auto set = nlohmann::json::parse(ReadFile(json));
  for (const auto& [name, icon] : set.at("icons").items()) bodies_.emplace(name, icon.at("body"));
}

const Icon& IconSet::Get(const std::string& name) const {
  // The lock is released while an icon is prepared, so two threads may do the same work; emplace
  // then keeps the first result.
  if (const std::lock_guard lock(mutex_); icons_.contains(name)) return icons_.at(name);
  const auto body = bodies_.find(name);
  if (body == bodies_.end()) {
    throw std::runtime_error(fmt::format("no stamp or icon '{}'; near icons: {}", name, NearNames(name)));
  }
  // The leading space keeps an id attribute from matching.
  const size_t start = body->second.find(" d=\"") + 4;
  Icon icon{.path = body->second.substr(start, body->second.find('"', start) - start)};
  icon.contours = Contours(icon.path);
  icon.bounds = MeasureSvg(body->second);
  const std::lock_guard lock(mutex_);
  return icons_.emplace(name, std::move(icon)).first->second;
}

std::string IconSet::NearNames(const std::string& name) const {
  const auto words = Split(name, "-");
  std::vector<std::pair<int, std::string>> ranked;
  for (const auto& [other, body] : bodies_) {
    int distance = EditDistance(name, other);
    const auto other_words = Split(other, "-");
    for (const std::string& word : words) {
      // Lower is closer. For fire-red, the name fire has distance 4, less 8 for containing a word
      // and 8 for having it whole: -12.
      distance -= 8 * (other.find(word) != other.npos) + 8 * (std::ranges::count(other_words, word) > 0);
    }
    ranked.emplace_back(distance, other);
  }
  std::ranges::sort(ranked);
  std::string names;
  for (size_t i = 0; i < std::min<size_t>(8, ranked.size()); ++i) names += (i ? " " : "") + ranked[i].second;
  return names;
}

}  // namespace painter
