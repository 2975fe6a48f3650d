// The common part of minigames 4 and 5: three levels of two-faced tiles that all have to be turned to face 0.
#pragma once

#include <vector>

#include "game/minigames/minigame.h"

namespace game {

class TurningTiles : public Minigame {
 public:
  void Setup() override;

  // Lays the current level out on a board that shows all ones; SettleTiles follows when the tiles have turned.
  void DealLevel();
  void SettleTiles();

 protected:
  static constexpr int kLevels = 3;
  static constexpr int kTurnSound = 43;
  // Frame 0 is one face and frame 8 the other; the seven frames after each show it turning over.
  static constexpr int kFramesPerFace = 8;

  enum Phase {
    kLevelSolved = kCheck + 1,
    kDoorOpened,
    kNextLevel,
    kDealt,
    kFinish = 10,
    kSkipOpens = kSkip + 1,
  };

  struct Tile {
    int& face;
    Sprite& sprite;
    MG::Box box;
  };

  using Minigame::Minigame;

  virtual std::vector<Tile> Tiles() = 0;
  virtual int& Level() = 0;
  virtual int StartOf(int level, int tile) const = 0;
  virtual bool TurnsWith(int tile, int pressed) const = 0;
  // The steps in which the two puzzles differ: kLevelSolved, kFinish, kSkipOpens and what follows it.
  virtual Step Door(int phase) = 0;
  virtual void RemoveDoors() = 0;

  void MakeTiles(std::string_view texture);
  // Only the pictures: the faces stay 0 until the next level is dealt.
  void TurnAllBack(float seconds);

 private:
  bool Play() final;
  Step Result(int phase) final;
  bool MeterFillsIn(int phase) const final { return phase < kFinish; }
};

}  // namespace game
