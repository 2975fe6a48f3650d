// A hidden-object scene: building it, finding and collecting its objects, and its reward.
#pragma once

#include <array>

#include "game/built_in_gui.h"
#include "game/stage.h"
#include "world/outlines.h"

namespace game {

class GameController;

class HiddenObjectScene {
 public:
  // Phases of SS_INITHOS that others enter.
  enum Phase { kStart = 0, kLeave = 10, kComplete = 20, kMarkDone = 25 };

  explicit HiddenObjectScene(GameController& gc) : gc_(gc) {}

  // For `curhos`.
  void Build();
  void Free();

  void FM_Playing_InitHos();
  // Finds the object under the pointer, or all that can be found when a skip was asked for.
  void Click();
  // One frame of the found objects' flights; the last one to end completes the scene.
  void DoHOCollection();
  // False when there is nothing to hint at.
  bool Hint();
  // Switches the scene's entry off.
  void CloseEntry();
  // Sets the position for the location outside; the caller enters it.
  void Quit();

  // The built-in zoom, between scales 1 and 2. The interface zooms by itself and enters neither.
  void FM_Playing_HOSScale();
  void Pan(Vec2 by);

  // The object as it lies in the picture; empty if it was found on an earlier visit.
  Sprite HiddenSprite(int object) const { return objects_[object].spHOSHOH; }

  engine::Template reftwinkleparticles, refcollecthoparticles;
  bool collectinghobjects = false;

 private:
  enum class State { Gone = -1, Hidden, Circling, Flying, Fading };

  struct Object {
    Sprite spHOSHOH;  // in the picture
    Sprite spHOSHOF;  // on its way to the list
    Label glHOS;
    int mhoind = -1;  // its row of MYSTERYHO
    State hostate = State::Gone;
    float hotimer = 0;
    float FPx = 0, FPy = 0;  // the centre of its circling
    float FPang = 0;
    float hofloatradius = 0;
  };

  const world::Piece& PieceOf(int n) const;
  bool AllGone() const;
  void List();
  bool ShowsRiddle(const Object& object) const;
  bool CanBeFound(int n) const;
  void Find(int n);
  void Collect(int n);
  void Sparkle(Vec2 centre) const;
  void GiveReward();
  void CarryObjects();

  GameController& gc_;
  Sprite spHOSBG;
  std::array<Object, world::HOS::MAXHO> objects_;
  int freeind = 0;  // the reward's slot in the bar
};

}  // namespace game
