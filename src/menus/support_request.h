// The e-mail with which a player asks for help.
#pragma once

#include <string>

namespace menus {

// A "mailto:" link to the pack's setting "support_address". Its body carries the game's version and every save and
// settings file, for the player to see before sending it.
std::string SupportRequestLink();

}  // namespace menus
