// Hands links to the desktop.
#pragma once

#include <string>

namespace platform {

// Starts the desktop's opener with the link as its one argument, never through a shell, and does not wait for it.
// False for anything but a web, store or mail link, and when the opener cannot be started. A mail that is too long
// for an argument loses its last lines.
bool OpenWithDesktop(const std::string& url);

}  // namespace platform
