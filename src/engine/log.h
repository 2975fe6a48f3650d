// The engine log. Lines go to the running application's platform, or to stderr when there is none.
#pragma once

#include <string_view>

#include <fmt/core.h>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
