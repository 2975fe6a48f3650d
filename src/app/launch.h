// What the program does when it starts, on whichever platform.
#pragma once

#include <string>

namespace app {

inline constexpr const char* kFirstScene = "PublisherLogo";

// Runs the start-up routines in the current application, and asks for its first scene.
void Launch(const std::string& firstScene = kFirstScene);

}  // namespace app
