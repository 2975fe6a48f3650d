// The texts of the content pack in the current language.
//
// Every texts/<language>/*.xml holds <Texts><Text key="msg001">...</Text></Texts>. Inside a Text, runs of white space
// count as one space, <br/> breaks the line, and <b>, <i>, <color value="#c9a04e"> and <size value="120%"> become
// the markup that labels understand.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
 public:
  // The code of the current language, such as "en".
  static const std::string& Language();
  // Labels bound to a key follow, and the next run starts in it. A language that the pack lacks is refused with a
  // warning.
  static void SetLanguage(std::string_view code);
  // The codes of the pack's languages, sorted.
  static const std::vector<std::string>& Languages();

  // The key's text, right-to-left scripts prepared for display. A key that the current language lacks is taken from
  // English; nothing when it has no text there either.
  static std::optional<std::string> Translate(std::string_view key);
  // The same as it is written in the file, for those who order right-to-left text themselves.
  static std::optional<std::string> LogicalText(std::string_view key);

  // Every key that has a text in that very language, sorted.
  static std::vector<std::string> Keys(std::string_view language);

  // Differs after each change of language.
  static int Revision();
};

}  // namespace engine
