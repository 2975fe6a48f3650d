// Reads XML into nodes, and texts into values.
#include "engine/node.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace engine {
namespace {

// Turns XML text into a tree of Nodes, and written values into typed ones. FromText lets pugixml
// parse, then Convert copies the elements recursively, so a Node outlives the pugixml document;
// all nodes of one text share a single copy of the file name. The Parse functions throw
// std::invalid_argument, which Node::Get turns into a ContentError with file and line by way of
// Fail.
constexpr std::string_view kBlanks = " \t\r\n";

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
  throw std::invalid_argument(fmt::format("'{}' is not {}", text, expected));
}

template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& value, Base... base) {
  // from_chars stops at the first character that does not fit, so the end is compared too: '12px'
  // reads 12 but is refused. A leading blank or plus sign and a number out of range fail as well.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  return error == std::errc() && end == text.data() + text.size();
}

std::vector<float> Numbers(std::string_view text, std::size_t fewest, std::size_t most, std::string_view expected) {
  std::vector<float> numbers;
  Parse(text, numbers);
  if (numbers.size() < fewest || numbers.size() > most) Reject(text, expected);
  return numbers;
}

// Turns offsets, asked for in rising order, into line numbers.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}

  int LineAt(std::ptrdiff_t offset) {
    // Counting resumes where the last call stopped, so a whole document is scanned once. The clamp
    // makes a negative or earlier offset answer with the line reached so far, and keeps a late one
    // inside the text.
    const std::size_t end = std::clamp<std::size_t>(std::max<std::ptrdiff_t>(offset, 0), counted_, text_.size());
    line_ += static_cast<int>(std::ranges::count(text_.substr(counted_, end - counted_), '\n'));
    counted_ = end;
    return line_;
  }

 private:
  std::string_view text_;
  std::size_t counted_ = 0;
  int line_ = 1;
};

Node Convert(const pugi::xml_node& element, const std::shared_ptr<const std::string>& file, LineCounter& lines) {
  // The element takes its line before its children are converted; that keeps the offsets rising,
  // as LineCounter needs.
  Node node{.name = element.name(), .file = file, .line = lines.LineAt(element.offset_debug())};
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    node.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : element.children()) {
    if (child.type() == pugi::node_element) {
      node.children.push_back(Convert(child, file, lines));
    } else {
      // Text before and after a child element is joined into one string, so its position among the
      // children is lost.
      node.text += child.value();
    }
  }
  return node;
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
    // For the last word `end` is npos: substr then stops at the end of the text, and the next
    // search finds nothing, which ends the loop. The words are views into `text`, which must
    // outlive them.
    const std::size_t end = text.find_first_of(kBlanks, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

void Parse(std::string_view text, bool& value) {
  if (text != "true" && text != "false") Reject(text, "true or false");
  value = text == "true";
}

void Parse(std::string_view text, int& value) {
  if (!ParseWhole(text, value)) Reject(text, "a whole number");
}

void Parse(std::string_view text, float& value) {
  if (!ParseWhole(text, value)) Reject(text, "a number");
}

void Parse(std::string_view text, std::string& value) { value = text; }

void Parse(std::string_view text, Vec2& value) {
  const std::vector<float> numbers = Numbers(text, 1, 2, "one or two numbers");
  // With a single number, front and back are the same element, so '3' gives (3, 3).
  value = {numbers.front(), numbers.back()};
}

void Parse(std::string_view text, Vec3& value) {
  const std::vector<float> numbers = Numbers(text, 1, 3, "one to three numbers");
  // Two numbers leave z as the caller had it: '2 5' read over (0, 0, 7) gives (2, 5, 7).
  value =
      numbers.size() == 1 ? Vec3(numbers[0]) : Vec3(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z);
}

void Parse(std::string_view text, Rect& value) {
  const std::vector<float> numbers = Numbers(text, 4, 4, "four numbers");
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Parse(std::string_view text, Color& value) {
  std::uint32_t bits = 0;
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) || !ParseWhole(text.substr(1), bits, 16)) {
    Reject(text, "a colour (#rrggbb or #rrggbbaa)");
  }
  // Six digits get an opaque alpha, so #c9a04e becomes 0xc9a04eff and both forms share the shifts
  // below.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

Node Node::FromText(std::string_view xml, std::string file) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  LineCounter lines(xml);
  if (!result) throw ContentError(fmt::format("{}:{}: {}", file, lines.LineAt(result.offset), result.description()));
  return Convert(document.document_element(), std::make_shared<const std::string>(std::move(file)), lines);
}

const std::string* Node::Find(std::string_view attribute) const {
  for (const auto& [known, value] : attributes) {
    if (known == attribute) return &value;
  }
  return nullptr;
}

void Node::Set(std::string_view attribute, std::string value) {
  // Removing before appending keeps the name unique; a replaced attribute moves to the end of the
  // list.
  std::erase_if(attributes, [&](const auto& known) { return known.first == attribute; });
  attributes.emplace_back(attribute, std::move(value));
}

void Node::Fail(const std::string& problem) const {
  throw ContentError(fmt::format("{}:{}: {}", file ? *file : "", line, problem));
}

}  // namespace engine
