// The twenty minigames, as location play and the scripts see them.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "world/mg.h"

namespace game {

class GameController;
class InfoSheet;
class Minigame;

// What a board offers to the hotspot sparkle once the location's own spots have had their turn.
struct BoardTwinkle {
  std::optional<glm::vec2> spot;  // none: nothing to show this time, ask again in the next frame
  float turn = 180;               // degrees that the sparkle turns
  bool start_over = false;        // the location's own spots are next again
};

// A minigame is no game state of its own. While the player is in its location its board lies over the picture and
// takes clicks first; a move that needs a result enters SS_MINIGAME. Numbers without a minigame are ignored.
class Minigames {
 public:
  explicit Minigames(GameController& gc);
  ~Minigames();

  // Writes the puzzle's first state and marks `mg_set`.
  void MiniGame_Setup(int mg);
  // Builds the board from the saved state, on every visit.
  void MiniGame_Init(int mg);
  // One SS_NORMAL frame; true when the minigame used the frame's input.
  bool MiniGame_Update(int mg);
  // One SS_MINIGAME frame: step `phase` of the result sequence of `curmg`.
  void FM_Playing_MiniGame();
  // Removes the board, and ends a round that is under way.
  void MiniGame_Free(int mg);

  bool IsFinished(int mg) const;
  bool ShowingMGHelp() const;
  // A coin is in the claw crane.
  bool mg1_running() const;
  // The next sparkle on the board of `curmg`; none when the board takes no part.
  std::optional<BoardTwinkle> NextTwinkle();
  // Where a hint for the minigame's walkthrough step points.
  glm::vec2 HintSpot(int mg) const;

  InfoSheet& info_sheet() { return *info_sheet_; }

  // One minigame by its class, for the scripts that set it up: `Get<Chains>().LetDown()`.
  template <class T>
  T& Get() const {
    return static_cast<T&>(*minigames_[T::kNumber]);
  }

 private:
  Minigame* Find(int mg) const;

  GameController& gc_;
  std::unique_ptr<InfoSheet> info_sheet_;
  std::array<std::unique_ptr<Minigame>, world::MG::NUMMINIGAMES> minigames_;
};

}  // namespace game
