// What a playthrough is asked to do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/headless/headless_platform.h"

namespace playthrough {

struct Options {
  platform::Device device;
  int difficulty = 0;
  std::uint64_t seed = 1;
  bool skip_minigames = false;
  int wander = 0;  // random inputs between two steps
  int kills = 0;
  std::filesystem::path saves, shots;  // empty: none are written
};

inline constexpr std::string_view kUsage =
    R"(playthrough [--device desktop|tablet|phone] [--difficulty 0|1|2] [--seed N]
            [--skip-minigames]   wait for each skip meter instead of solving
            [--wander N]         N random inputs between steps
            [--kill N]           N times, at a random frame, end the application and start it again
            [--saves DIR]        after each walkthrough step, write the save as DIR/<step, 3 digits>.xml
            [--shots DIR]        a PNG of every location, closeup, scene, minigame, dialog and menu
)";

// Takes the arguments after the program's name. Throws std::invalid_argument.
Options ParseOptions(std::span<const std::string_view> arguments);

}  // namespace playthrough
