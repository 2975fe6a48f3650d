// Reads each language's text files when it is first asked for.
#include "engine/localization.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <pugixml.hpp>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/service.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// Sorts the pack's text files by language folder, parses a language's files when its texts are
// first needed, and keeps the results in the one Library that Service hands out. A lookup runs
// from Translate through LogicalText to TextsOf, first for the current language and then for
// English. SetLanguage switches the code and raises the revision; tables already read stay in
// memory.
constexpr std::string_view kFolder = "texts";
constexpr std::string_view kEnglish = "en";

using Texts = std::map<std::string, std::string, std::less<>>;

// What stands at the end of `text` decides whether a blank counts, so a run also collapses across
// two calls, and blanks at the start or after a line break vanish.
void AppendCollapsed(std::string_view words, std::string& text) {
  for (const char letter : words) {
    if (letter != ' ' && letter != '\n' && letter != '\t' && letter != '\r') {
      text += letter;
    } else if (!text.empty() && text.back() != ' ' && text.back() != '\n') {
      text += ' ';
    }
  }
}

void TrimEnd(std::string& text) {
  if (text.ends_with(' ')) text.pop_back();
}

void AppendContent(const pugi::xml_node& element, std::string& text) {
  for (const pugi::xml_node& part : element.children()) {
    const std::string_view tag = part.name();
    if (part.type() != pugi::node_element) {
      AppendCollapsed(part.value(), text);
    } else if (tag == "br") {
      TrimEnd(text);
      text += '\n';
    } else {
      // An element without the attribute becomes a plain tag; a color element with the value
      // #c9a04e opens as color=#c9a04e and closes with the name alone.
      const pugi::xml_attribute value = part.attribute("value");
      text += fmt::format("<{}{}{}>", tag, value ? "=" : "", value.value());
      AppendContent(part, text);
      text += fmt::format("</{}>", tag);
    }
  }
}

void ReadTextFile(const std::string& name, Texts& texts) {
  const std::string xml = Resources::LoadText(name).value_or("");
  pugi::xml_document document;
  // parse_ws_pcdata keeps text made only of blanks; without it the space between a bold word and
  // an italic one would be dropped.
  const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) {
    const auto line = 1 + std::ranges::count(std::string_view(xml).substr(0, result.offset), '\n');
    log::Error("{}.xml:{}: {}", name, line, result.description());
    return;
  }
  for (const pugi::xml_node& entry : document.document_element().children("Text")) {
    const std::string key = entry.attribute("key").value();
    std::string text;
    AppendContent(entry, text);
    TrimEnd(text);
    // The first text for a key wins. An empty one is not stored, so LogicalText goes on to
    // English.
    if (!text.empty() && !texts.emplace(key, std::move(text)).second) {
      log::Warning("{}.xml: the key '{}' already has a text", name, key);
    }
  }
}

std::filesystem::path ChoiceFile() { return Application::Current().platform().DataFolder() / "language.txt"; }

struct Library {
  Library() {
    for (const std::string& name : Resources::List(kFolder)) {
      // 'texts/en/menu' has start 6 and end 8, which gives 'en'; a file directly in the folder has
      // no second slash and is passed over.
      const std::size_t start = kFolder.size() + 1;
      const std::size_t end = name.find('/', start);
      if (end != std::string::npos) files[name.substr(start, end - start)].push_back(name);
    }
    // The map iterates in sorted order, which the binary search in SetLanguage relies on.
    for (const auto& [code, names] : files) languages.push_back(code);
    if (const auto chosen = ReadFile(ChoiceFile()); chosen && files.contains(*chosen)) language = *chosen;
  }

  const Texts& TextsOf(std::string_view code) {
    if (const auto known = loaded.find(code); known != loaded.end()) return known->second;
    // The entry is made before reading, so a language without usable files is remembered as empty
    // and not read again. Later insertions do not move map entries, so the returned reference
    // stays good.
    Texts& texts = loaded[std::string(code)];
    for (const std::string& name : files[std::string(code)]) ReadTextFile(name, texts);
    return texts;
  }

  std::map<std::string, std::vector<std::string>> files;
  std::map<std::string, Texts, std::less<>> loaded;
  std::vector<std::string> languages;
  std::string language{kEnglish};
  int revision = 0;
};

}  // namespace

const std::string& Localization::Language() { return Service<Library>().language; }

void Localization::SetLanguage(std::string_view code) {
  auto& library = Service<Library>();
  if (code == library.language) return;
  if (!std::ranges::binary_search(library.languages, code)) {
    log::Warning("There are no texts in the language '{}'", code);
    return;
  }
  library.language = code;
  ++library.revision;
  // The flush makes a failed write show in the stream's state at once. The switch holds for this
  // run even then.
  if (!(std::ofstream(ChoiceFile()) << code << std::flush)) log::Warning("Cannot write {}", ChoiceFile().string());
}

const std::vector<std::string>& Localization::Languages() { return Service<Library>().languages; }

std::optional<std::string> Localization::Translate(std::string_view key) {
  const std::optional<std::string> text = LogicalText(key);
  return text ? std::optional(FixRightToLeft(*text)) : std::nullopt;
}

std::optional<std::string> Localization::LogicalText(std::string_view key) {
  auto& library = Service<Library>();
  for (const std::string_view code : {std::string_view(library.language), kEnglish}) {
    const Texts& texts = library.TextsOf(code);
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
  }
  return std::nullopt;
}

std::vector<std::string> Localization::Keys(std::string_view language) {
  std::vector<std::string> keys;
  for (const auto& [key, text] : Service<Library>().TextsOf(language)) keys.push_back(key);
  return keys;
}

int Localization::Revision() { return Service<Library>().revision; }

}  // namespace engine
