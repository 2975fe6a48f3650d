// The cursor's shapes, and how they are drawn.
#include "game/cursor.h"

#include <algorithm>

#include <fmt/format.h>

#include "bridge/input_wrapper.h"
#include "engine/gui.h"
#include "engine/object.h"
#include "engine/quad_renderer.h"
#include "engine/screen.h"
#include "game/game_controller.h"

namespace game {
namespace {

using bridge::GameCursorMode;
using engine::Screen;

// Keeps one sprite per cursor shape and paints the current one at the pointer in place of the
// system's cursor. Create makes the sprites and hides the system cursor, and Release brings that
// back. SetPointer chooses the shape through cursind, which FollowPointer and Draw both use as an
// index. FollowPointer moves the sprite in design pixels by its hotspot, while Draw paints the
// sprite's texture through the Gui in screen pixels, using the anchor fractions.
struct Shape {
  float size;    // of a square frame
  int frames;    // -1: a still picture
  float cycle;   // seconds
  Vec2 hotspot;  // design pixels from the upper-left corner, for the sprite
  Vec2 anchor;   // the same in fractions, for what is drawn
};

// clang-format off
constexpr std::array<Shape, NUMCURSORS> Cursors = {{
    {32, -1, 0,    { 0,  0}, {0,     0}},
    {64,  8, 0.4f, {33, 30}, {0.5f,  0.5f}},
    {32, -1, 0,    { 0,  0}, {0,     0}},
    {64, -1, 0,    {19,  4}, {0.25f, 0.1f}},
    {64,  8, 0.5f, {32,  8}, {0.5f,  0.2f}},
    {64,  8, 0.5f, {49, 11}, {0.8f,  0.2f}},
    {64,  8, 0.5f, {60, 26}, {0.8f,  0.5f}},
    {64,  8, 0.5f, { 5, 26}, {0.2f,  0.5f}},
    {64,  8, 0.5f, {12, 11}, {0.3f,  0.3f}},
    {64,  8, 0.5f, {33, 59}, {0.5f,  0.8f}},
    {64,  8, 0.6f, {30, 30}, {0.5f,  0.5f}},
    {64,  8, 0.6f, {20, 20}, {0.3f,  0.3f}},
    {64, -1, 0,    {19,  4}, {0.25f, 0.1f}},
    {64, 24, 3,    {30, 30}, {0.5f,  0.5f}},
    {64, -1, 0,    {32, 32}, {0.5f,  0.5f}},
}};
// clang-format on

constexpr int kAlbumPriority = 20;
constexpr float kScaleAboveFinger = 1.75f;

}  // namespace

void Cursor::Create() {
  alCursors = media::SM::CreateAlbum(kAlbumPriority);
  alCursors->dontdestroy = true;
  for (int i = 0; i < NUMCURSORS; ++i) {
    const Shape& shape = Cursors[i];
    // The index ties the table to the texture names, so the rows of Cursors must keep the order of
    // the numbered files.
    spCursor[i] = gc_.stage.Create(alCursors, {.texture = fmt::format("cursors/cursor{}", i),
                                               .size = Vec2(shape.size),
                                               .shown = false,
                                               .name = fmt::format("Cursor {}", i)});
    // Eight frames run from 0 to 7; the -1 of a still picture skips the animation.
    if (shape.frames > 0) spCursor[i]->Animate(0, shape.frames - 1, shape.cycle, SAEB_LOOP);
  }
  SetPointer(kCursorBusy);
  Screen::SetCursor(emptyCursor);
  Screen::ShowCursor(false);
}

void Cursor::Release() {
  Screen::SetCursor(nullptr);
  Screen::ShowCursor(true);
}

void Cursor::SetPointer(int pti) {
  // An override of 0 or more wins over whatever the game asks for.
  const int wanted = apiOverrideCursor >= 0 ? apiOverrideCursor : pti;
  // cursind indexes both arrays unchecked, so a number out of range leaves the former shape in
  // place, even when it comes from the override.
  if (wanted >= 0 && wanted < NUMCURSORS) cursind = wanted;
}

// With the pointer at (500, 300) and a hotspot of (33, 30), the sprite's corner goes to (467,
// 270).
void Cursor::FollowPointer() { spCursor[cursind]->SetPosVec(gc_.pointer.mpointer - Cursors[cursind].hotspot); }

void Cursor::Draw() const {
  const Sprite sprite = spCursor[cursind];
  const GameCursorMode mode = gc_.notify._GetCursorMode();
  const bool lifted = mode == GameCursorMode::AbovePointer;
  if (!sprite || mode == GameCursorMode::Hidden) return;
  // Above the pointer, the plain shape is left out, and so is any shape while an inventory item is
  // selected.
  if (lifted && (cursind == kCursorPlain || gc_.IsInventoryItemSelected())) return;

  const float size = (lifted ? kScaleAboveFinger : 1) * Cursors[cursind].size * Screen::Size().y / SCRW;
  const Vec2 pointer = bridge::InputWrapper::GetMousePosition();
  // The pointer's y counts from the bottom and the Gui's from the top: at 1000 on a screen 1080
  // high it is 80 from the top, and a picture of 96 with anchor 0.5 starts at 80 - 48 = 32.
  Vec2 corner = Vec2(pointer.x, Screen::Size().y - pointer.y) - Cursors[cursind].anchor * size;
  // Moves the picture up by its whole height but not past the top edge: 32 - 96 becomes 0.
  if (lifted) corner.y = std::max(corner.y - size, 0.f);

  engine::Gui::SetDepth(0);
  // The uv comes from the sprite's own renderer, so the picture painted here shows the frame its
  // animation has reached.
  engine::Gui::DrawTexture({corner.x, corner.y, size, size}, sprite->m_Texture,
                           sprite->object().Get<engine::QuadRenderer>()->uv);
}

}  // namespace game
