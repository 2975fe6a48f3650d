// The record of achievements.
#include "interface/achievement_manager.h"

#include "engine/clock.h"
#include "engine/log.h"

namespace interface {

void OmbrelAchievementManager::OnAchievementUnlocked(std::string_view name) {
  // Names with a leading underscore are passed over: "perfect_cup" is recorded, "_perfect_cup"
  // would not be.
  if (!name.starts_with('_')) UnlockAchievement(name);
}

bool OmbrelAchievementManager::UnlockAchievement(std::string_view name) {
  engine::log::Info("Achievement unlocked: {}", name);
  // emplace keeps an existing entry, so a repeat adds nothing yet still returns true.
  tempAchievedMap.emplace(name, true);
  return true;
}

void OmbrelAchievementManager::Update() {
  updateTimer -= engine::Clock::Delta();
  if (updateTimer > 0) return;
  updateTimer = kUpdateInterval;
  // Until it succeeds, this is tried again at each interval.
  if (!achievementServiceInitialised) achievementServiceInitialised = TryInitAchievementService();
  if (achievementStateChanged) UpdateAchievementStatus();
}

}  // namespace interface
