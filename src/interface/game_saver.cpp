// The automatic saver.
#include "interface/game_saver.h"

#include "bridge/game_api.h"
#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/log.h"

namespace interface {

// Saves the game when a countdown started by an arrival runs out, and at once on loss of focus,
// pause or quit. Both routes end in Save, which does nothing without a game; the immediate saves
// leave the countdown running.
void GameSaver::Bind(Binder& bind) {
  bind.Field("gameController", game);
  bind.Field("autosaveTime", autosaveTime);
}

void GameSaver::OnSwitchedToRegularLocation(int) {
  // A running countdown is not restarted, so frequent moves cannot keep putting the save off. With
  // autosaveTime at 10, arrivals at 0 and 6 seconds give one save at about 10.
  if (autosaveTimer <= 0) autosaveTimer = autosaveTime;
}

void GameSaver::Update() {
  if (autosaveTimer <= 0) return;
  autosaveTimer -= engine::Clock::Delta();
  if (autosaveTimer <= 0) Save("Autosaving...");
}

void GameSaver::OnFocusChanged(bool focused) {
  if (!focused) Save("Saving game due to application focus lost...");
}

void GameSaver::OnPauseChanged(bool paused) {
  if (paused) Save("Saving game due to application paused...");
}

void GameSaver::OnQuit() { Save("Saving game due to application quitting..."); }

void GameSaver::Save(std::string_view announcement) {
  if (!game) return;
  engine::log::Info("{}", announcement);
  game->SaveGame();
}

}  // namespace interface
