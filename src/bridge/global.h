// What the whole program shares: the kind of screen, the current player's file, and the hidden cheat mode.
#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace bridge {

// Implemented by components; they are told whether their object is active or not.
class ICheatModeListener {
 public:
  virtual ~ICheatModeListener() = default;
  virtual void OnCheatModeChanged(bool enabled) = 0;
};

class IPlayerManager {
 public:
  virtual ~IPlayerManager() = default;
  virtual std::string getCurrentPlayerName() = 0;
};

class Global {
 public:
  static constexpr float MOBILE_SCREEN_DIAGONAL_THRESHOLD = 7.5F;  // inches

  // A phone, as against a tablet or a monitor. Decided once, at the first call.
  static bool IsMobileDevice();
  // In pixels, y up. It always reaches the top edge, and very long phones get side margins even if they report none.
  static engine::Rect GetScreenSafeArea();
  static bool IsPointerOverUI();
  static std::string GetCurrentPlayerSaveFilename();

  // Cheat mode is off until the main menu has installed a player manager.
  static void SetPlayerManager(std::unique_ptr<IPlayerManager> playerManager);
  // On while the current player bears the name in the pack's setting "cheat_mode_name", in any capitalisation.
  static bool isCheatModeEnabled();
  // Tells the cheat-mode listeners of a change since the last call.
  static void Update();
  static void _propagateCheatModeChange(bool enabled);
};

}  // namespace bridge
