// The automatic player's program.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "playthrough/run.h"

// Reads the arguments, plays once and reports by exit code: success or failure as Play returns, or
// 2, with the message and usage on stderr, after std::invalid_argument.
int main(int argc, char** argv) {
  constexpr int kBadArguments = 2;
  try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return playthrough::Run(playthrough::ParseOptions(arguments)).Play() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "{}\n\n{}", error.what(), playthrough::kUsage);
    return kBadArguments;
  }
}
