// Reading the pointer, and testing it against sprites.
#include "game/pointer.h"

#include <utility>

#include <glm/geometric.hpp>

#include "bridge/input_wrapper.h"
#include "bridge/listeners.h"
#include "engine/log.h"
#include "game/game_controller.h"
#include "world/places.h"

namespace game {
namespace {

using bridge::InputWrapper;
using engine::kLeftButton;
using engine::kRightButton;

constexpr float kLeastAlpha = 0.004f;

Vec2 Corner(Sprite sprite) { return sprite->m_Pos - sprite->m_Pivot; }

bool WithinFrame(Sprite sprite, Vec2 offset) {
  return engine::Rect{0, 0, sprite->m_Width, sprite->m_Height}.Contains(offset);
}

}  // namespace

void Pointer::Update() {
  UpdatePointerPosition();
  if (std::exchange(looks_away_, false)) mpointer = Vec2(-1);
  InputWrapper::Update();
  // The crane's controls are held down, which the click filter would not let through. An item in hand still needs the
  // filter, which makes a click of the drop at the end of a drag.
  const bool bypass = gc_.progress.curloc == world::Place::ClawCrane && !gc_.IsInventoryItemSelected();
  lmbpressed = InputWrapper::GetMouseButtonDown(kLeftButton, bypass);
  lmbisdown = InputWrapper::GetMouseButton(kLeftButton, bypass);
  lmbreleased = InputWrapper::GetMouseButtonUp(kLeftButton);
  rmbpressed = InputWrapper::GetMouseButtonDown(kRightButton);
  rmbisdown = InputWrapper::GetMouseButton(kRightButton);
  if (lmbpressed) mpposwhenpressed = mpointer;
  DetectDoubleClick();
}

void Pointer::UpdatePointerPosition() {
  engine::Vec3 point(0);
  const bool answered = bridge::AskListeners(
      [&](bridge::IGameListener& listener) { return listener.GetInGameCursorPosition(point, SCRW, SCRH); });
  mpointer = answered ? Vec2(point) : gc_.screen.ToDesign(InputWrapper::GetMousePosition());
}

void Pointer::DetectDoubleClick() {
  timesincelastclick += gc_.dt;
  dblclick = lmbreleased && !GameController::apiDisableOldGUI && timesincelastclick <= DBLCLICKTIME &&
             glm::distance(mpointer, lastreleasepos) <= DBLCLICKMAXDELTAPOS;
  if (!lmbreleased) return;
  timesincelastclick = dblclick ? kLongAgo : 0;  // a third click does not pair with the second
  lastreleasepos = mpointer;
}

void Pointer::ForgetClicks() {
  timesincelastclick = kLongAgo;
  lmbpressed = dblclick = false;
}

bool Pointer::MPointerInSprite(Sprite sprite, bool force) const {
  return (force || sprite->IsVisible()) && WithinFrame(sprite, mpointer - Corner(sprite));
}

bool Pointer::MPointerOnSprite(Sprite sprite, bool force) const {
  return (force || sprite->IsVisible()) && IsOpaqueAt(sprite, mpointer - Corner(sprite));
}

bool Pointer::IsOpaqueAt(Sprite sprite, Vec2 offset) {
  if (!WithinFrame(sprite, offset)) return false;
  if (const auto alpha = sprite->TexelAlpha(offset)) return *alpha > kLeastAlpha;
  engine::log::Warning("Attempting to read pixels from sprite: {}", sprite->name());
  return true;
}

world::Point Pointer::AsPoint(Vec2 origin) const {
  return {static_cast<int>(mpointer.x - origin.x), static_cast<int>(mpointer.y - origin.y)};
}

}  // namespace game
