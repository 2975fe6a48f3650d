// The achievements reached since the game scene was loaded. No service stands behind it, so they are only remembered.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "bridge/game_listener.h"

namespace interface {

class OmbrelAchievementManager final : public bridge::BaseGameListener {
 public:
  // Names that begin with "_" mark progress towards an achievement, and are not recorded.
  void OnAchievementUnlocked(std::string_view name) override;
  bool UnlockAchievement(std::string_view name);
  bool IsAchievementUnlocked(std::string_view name) const { return tempAchievedMap.contains(name); }

  static bool TryInitAchievementService() { return true; }
  static bool SetIntStat(std::string_view, int) { return false; }
  static bool IncIntStat(std::string_view) { return false; }
  static void UpdateAchievementStatus() {}

 private:
  static constexpr float kUpdateInterval = 1;

  void Update() override;

  float updateTimer = kUpdateInterval;
  bool achievementServiceInitialised = false;
  bool achievementStateChanged = false;
  std::map<std::string, bool, std::less<>> tempAchievedMap;
};

}  // namespace interface
