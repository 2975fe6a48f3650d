// Minigame 11. The right plate under the microscope tells which two liquids to mix with the pipette.
#pragma once

#include <array>

#include "game/minigames/minigame.h"

namespace game {

class Microscope final : public Minigame {
 public:
  static constexpr int kNumber = 11;

  explicit Microscope(GameController& gc) : Minigame(gc, kNumber) {}

  void Setup() override;
  Vec2 HintSpot() const override { return {453, 82}; }

  enum class Stage {
    NoPlate,
    PlateIn,
    PlateMovingIn,
    PlateMovingOut,
    Viewing,
    Recognising,
    Remarking,
    PipetteEmpty,
    PipetteFull
  };
  // Rows of MG11_DETS.
  enum Spot { kEyepiece, kPlateHolder, kBowl, kFirstPlate, kPipetteStand = 9, kFirstBottle };

  Stage stage() const { return mg11_phase; }
  // 0 when empty, else the number of the bottle that it came from; 3 is the mixture.
  int bowl() const { return mg11_bowlliquid; }

 private:
  void Build() override;
  bool Play() override;
  Step Result(int phase) override;
  bool Suspended() const override { return s_.Carries(Item::Recipe); }

  bool PointerAt(int spot) const { return PointerIn(MG::MG11_DETS[spot]); }
  bool HandleTable();
  bool OfferPlates();
  bool OfferToTakePlateOut();
  void AwaitPlate();
  void HandleView();
  void FillPipette();
  void EmptyPipette();
  void PutUnderLens(int plate);
  void CloseView();
  void FillBowl(int liquid);
  void HoldPipette(bool held);
  Stage RestingStage() const { return saved_.mg11_plateinmic >= 0 ? Stage::PlateIn : Stage::NoPlate; }

  Stage mg11_phase = Stage::NoPlate;
  float timer_ = 0;
  int mg11_curplate = 0;  // the one being moved
  int mg11_pipetteliquid = 0, mg11_bowlliquid = 0;
  std::array<Sprite, MG::MG11_PLATECORS.size()> spMG11_Plate;
  Sprite spMG11_PlateInMic, spMG11_Bowl, spMG11_PipetteInPlace, spMG11_Pipette, spMG11_Mic;
};

}  // namespace game
