// The software cursor, whose shape tells what a click would do.
#pragma once

#include <array>

#include "engine/texture.h"
#include "game/stage.h"

namespace game {

class GameController;

// Shape n is the texture "cursors/cursor<n>".
enum CursorShape : int {
  kCursorPlain,
  kCursorLook,  // or use
  kCursorBusy,
  kCursorTake,
  kCursorExit,  // plus the exit's DetailType
  kCursorBack = 9,
  kCursorTalk,
  kCursorScene,
  kCursorControl,  // of a minigame
  kCursorCloseup,
  kCursorSight,  // of the shooting gallery
  NUMCURSORS
};

class Cursor {
 public:
  explicit Cursor(GameController& gc) : gc_(gc) {}

  // Makes the shapes and hides the system's cursor; Release gives that back.
  void Create();
  void Release();
  // A number that is no shape is ignored.
  void SetPointer(int pti);
  void FollowPointer();
  // In the immediate-mode GUI pass.
  void Draw() const;

  engine::TexturePtr emptyCursor;
  int cursind = kCursorBusy;
  int apiOverrideCursor = -1;  // replaces every shape that the game asks for

 private:
  GameController& gc_;
  AlbumHandle alCursors;
  std::array<Sprite, NUMCURSORS> spCursor;  // never shown: they hold the pictures and run their frames
};

}  // namespace game
