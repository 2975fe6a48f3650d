// The game logic's way to the texts of the current language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/localization.h"

namespace media {

class LocalizationWrapper {
 public:
  // Ready for display; nothing when the key has no text.
  static std::optional<std::string> GetText(std::string_view key) { return engine::Localization::Translate(key); }
};

}  // namespace media
