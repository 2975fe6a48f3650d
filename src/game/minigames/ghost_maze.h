// Minigame 21. A ball is steered up through a maze; after each step the ghosts take one towards it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/minigames/minigame.h"

namespace game {

class GhostMaze final : public Minigame {
 public:
  static constexpr int kNumber = 21;

  explicit GhostMaze(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  Vec2 HintSpot() const override { return MG::MG21_BUTTONS[MG::kUp].centre(); }
  // It is never marked done: winning closes the way here.
  bool Finished() const override { return s_.IsDone(AC::AC_MG_021); }

  // For the ball's script.
  void FadeInPieces();

  // x is the column and y the row, from the top.
  using Cell = glm::ivec2;

  bool IsOpen(Cell cell) const;
  Cell ball() const { return {saved_.mg21_ballj, saved_.mg21_balli}; }
  // Those that play at this difficulty.
  std::vector<Cell> ghosts() const;
  // Each ghost in turn takes its step towards the ball.
  void Chase(Cell ball, std::span<Cell> ghosts) const;

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;
  SkipRule skip_rule() const override { return {.phase = kSolveAtOnce}; }

  int GhostCount() const { return MG::MG21_NUMGHOSTS[saved_.difflevel]; }
  // In the order of MG::Direction.
  std::array<Sprite, MG::kNumDirections> Buttons() const {
    return {spMG21_btnLeft, spMG21_btnRight, spMG21_btnUp, spMG21_btnDown};
  }
  void ReadWalls();
  void Roll(Cell step);
  void MoveGhosts();
  bool Caught() const;
  Step Escape(int phase);

  MG::Grid<bool, MG::MG21_LABHF, MG::MG21_LABWF> mg21_lab{};  // true for a wall
  Sprite spMG21_Labyrinth, spMG21_Ball;
  std::array<Sprite, MG::MG21_MAXGHOSTS> spMG21_Ghost;
  Sprite spMG21_btnLeft, spMG21_btnRight, spMG21_btnUp, spMG21_btnDown;
};

}  // namespace game
