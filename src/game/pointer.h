// The pointer and its buttons as the game sees them in this frame, in design coordinates.
#pragma once

#include "game/stage.h"
#include "world/point.h"

namespace game {

class GameController;

class Pointer {
 public:
  static constexpr float DBLCLICKTIME = 0.5f;
  static constexpr float DBLCLICKMAXDELTAPOS = 20;

  explicit Pointer(GameController& gc) : gc_(gc) {}

  // Once a frame, before the state's handler.
  void Update();
  // Keeps a click from carrying over into a new location.
  void ForgetClicks();
  // For its next frame the pointer counts as over the interface. A request by key then fares as one by button does,
  // instead of being held up by the minigame's piece on which the mouse happens to rest.
  void LookAway() { looks_away_ = true; }

  // Within the sprite's unscaled rectangle. Without `force`, a sprite that cannot be seen takes no pointer.
  bool MPointerInSprite(Sprite sprite, bool force = false) const;
  // And on a texel that is not transparent.
  bool MPointerOnSprite(Sprite sprite, bool force = false) const;
  // Whether the sprite shows something at that offset from its upper-left corner.
  static bool IsOpaqueAt(Sprite sprite, Vec2 offset);
  // For the polygon test, counted from `origin`.
  world::Point AsPoint(Vec2 origin = Vec2(0)) const;

  Vec2 mpointer{0};  // (-1, -1) while it is over the interface
  Vec2 mpposwhenpressed{0};
  bool lmbpressed = false;  // clearing it swallows the click for the rest of the frame
  bool lmbisdown = false;
  bool lmbreleased = false;
  bool rmbpressed = false;
  bool rmbisdown = false;
  bool dblclick = false;  // only while the built-in GUI shows

 private:
  void UpdatePointerPosition();
  void DetectDoubleClick();

  static constexpr float kLongAgo = 10;

  GameController& gc_;
  bool looks_away_ = false;
  float timesincelastclick = kLongAgo;
  Vec2 lastreleasepos{0};
};

}  // namespace game
