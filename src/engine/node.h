// An element of one of the pack's XML files, which remembers where it was written, and the text forms of values.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// Something is wrong with the content pack; the message names the file.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Each throws std::invalid_argument for a text that is no such value. Another type joins in by declaring its own
// Parse in its own namespace.
void Parse(std::string_view text, bool& value);  // "true" or "false"
void Parse(std::string_view text, int& value);
void Parse(std::string_view text, float& value);
void Parse(std::string_view text, std::string& value);
void Parse(std::string_view text, Vec2& value);   // "x y", or one number for both
void Parse(std::string_view text, Vec3& value);   // "x y z"; "x y" keeps z; one number for all
void Parse(std::string_view text, Rect& value);   // "x y width height"
void Parse(std::string_view text, Color& value);  // "#rrggbb" or "#rrggbbaa"

std::vector<std::string_view> SplitWords(std::string_view text);

// Values separated by spaces.
template <class T>
void Parse(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (std::string_view word : SplitWords(text)) Parse(word, values.emplace_back());
}

struct Node {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Node> children;
  std::string text;
  std::shared_ptr<const std::string> file;
  int line = 0;

  // The root element of an XML text. Throws ContentError.
  static Node FromText(std::string_view xml, std::string file);

  const std::string* Find(std::string_view attribute) const;
  void Set(std::string_view attribute, std::string value);

  template <class T>
  T Get(std::string_view attribute, T fallback) const {
    if (const std::string* written = Find(attribute)) {
      try {
        Parse(*written, fallback);
      } catch (const std::invalid_argument& error) {
        Fail(std::string(attribute) + ": " + error.what());
      }
    }
    return fallback;
  }
  template <class T = std::string>
  T Require(std::string_view attribute) const {
    if (!Find(attribute)) Fail("<" + name + "> needs the attribute '" + std::string(attribute) + "'");
    return Get(attribute, T{});
  }

  // Throws a ContentError that begins with this element's file and line.
  [[noreturn]] void Fail(const std::string& problem) const;
};

}  // namespace engine
