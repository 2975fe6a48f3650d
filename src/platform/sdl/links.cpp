// Hands links to the desktop. SDL_OpenURL would report success even when there is no opener.
#include "platform/sdl/links.h"

#include <algorithm>
#include <array>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

// Linux starts no program with an argument of 128 KiB, and a mail that quotes a save is longer than that. The rest
// leaves room for what the opener adds.
constexpr std::size_t kLongestLink = 120'000;

std::string CutToFit(const std::string& url) {
  if (url.size() <= kLongestLink || !url.starts_with("mailto:")) return url;
  const std::size_t lineEnd = url.rfind("%0a", kLongestLink);
  return lineEnd == std::string::npos ? url : url.substr(0, lineEnd) + "%0a...";
}

}  // namespace

bool OpenWithDesktop(const std::string& url) {
  constexpr std::array kSchemes = {"https://", "http://", "market://", "mailto:"};
  if (std::ranges::none_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); })) return false;

  std::string program = "xdg-open";
  std::string link = CutToFit(url);
  char* arguments[] = {program.data(), link.data(), nullptr};
  pid_t opener = 0;
  if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  // The opener may last as long as the browser that it starts.
  std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
  return true;
}

}  // namespace platform
