// The five slots of a profile's save, and the controller's own settings. The menus only ever fill slot 0.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/progress.h"

namespace game {

class GameController;

inline constexpr int NUMPLAYERS = 5;

// How far the replay of a bonus scene has come. Once its location is entered, the next change of place ends it.
enum Replay : int { kNoReplay, kReplayStarting, kReplayEntered };

class SaveSlots {
 public:
  explicit SaveSlots(GameController& gc) : gc_(gc) {}

  // Reads the slots' names, picks the active one and loads the game.
  void LoadAtStart();
  // False, with nothing loaded, when the slot holds no game.
  bool LoadGame(int plr);
  // Writes the progress into the store, not yet the file; slot -1 stands for slot 0. Refuses while no game is loaded
  // and inside a hidden-object scene.
  bool SaveGame(int plr);
  // SaveGame for the active slot and then the file, whether it was refused or not.
  void SaveToFile();
  void ResetGameData();
  // The save routine is too slow for every frame of rest, so the location loop only has the progress copied, and the
  // copy goes into the store if a save is asked for in the middle of a sequence or hidden-object scene.
  void RememberRest();
  void SaveLastRest();

  // Empty while no slot is active.
  std::string ActiveName() const { return actplr >= 0 ? PNames[actplr] : ""; }
  // The first slot that holds a player, or that is free; -1 for none.
  int FirstSlot(bool taken) const;
  // Frees the slot, and makes another active if it was.
  void Delete(int plr);

  void LoadSettings();
  void SaveSettings() const;

  std::array<std::string, NUMPLAYERS> PNames;
  std::array<bool, NUMPLAYERS> Pvalid{};  // the slot has a name
  int actplr = -1;
  bool firstplayer = false;  // no slot had a name at start-up
  bool _gameLoaded = false;
  int extrasMode = kNoReplay;

 private:
  void Write(const Progress& progress, int plr);

  GameController& gc_;
  std::optional<Progress> last_rest_;  // none when the store has something newer
};

}  // namespace game
