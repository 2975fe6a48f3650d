// Reading the command line.
#include "playthrough/options.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

namespace playthrough {
namespace {

// Turns the command line into options in one pass from left to right. Each option that needs a
// value takes the next word, and anything unknown, missing or out of range throws
// std::invalid_argument with a message for the user. A repeated option overrides its earlier
// value.
template <class T>
T Number(std::string_view text, T most = std::numeric_limits<T>::max()) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "12x" fails, as does an empty text. The test for a minus
  // also refuses "-0", which would otherwise pass as 0.
  if (error != std::errc() || end != text.data() + text.size() || text.starts_with('-') || number > most) {
    throw std::invalid_argument(fmt::format("'{}' is not a number from 0 to {}", text, most));
  }
  return number;
}

platform::Device DeviceNamed(std::string_view name) {
  if (name == "desktop") return platform::Device::Desktop();
  if (name == "tablet") return platform::Device::Tablet();
  if (name == "phone") return platform::Device::Phone();
  throw std::invalid_argument(fmt::format("There is no device '{}'", name));
}

}  // namespace

Options ParseOptions(std::span<const std::string_view> arguments) {
  constexpr int kMostTimes = 100'000;
  Options options;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const std::string_view name = *argument;
    // Moves the loop's own iterator on to the value, so it must be called just once for each
    // option that has one.
    const auto value = [&] {
      if (++argument == arguments.end()) throw std::invalid_argument(fmt::format("{} needs a value", name));
      return *argument;
    };
    if (name == "--device") {
      options.device = DeviceNamed(value());
    } else if (name == "--difficulty") {
      options.difficulty = Number(value(), 2);
    } else if (name == "--seed") {
      options.seed = Number<std::uint64_t>(value());
    } else if (name == "--skip-minigames") {
      options.skip_minigames = true;
    } else if (name == "--wander") {
      options.wander = Number(value(), kMostTimes);
    } else if (name == "--kill") {
      options.kills = Number(value(), kMostTimes);
    } else if (name == "--saves") {
      // Made absolute at once, so a later change of the working directory does not move it.
      options.saves = std::filesystem::absolute(value());
    } else if (name == "--shots") {
      options.shots = std::filesystem::absolute(value());
    } else {
      throw std::invalid_argument(fmt::format("There is no option '{}'", name));
    }
  }
  return options;
}

}  // namespace playthrough
