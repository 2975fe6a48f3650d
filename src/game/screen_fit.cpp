// Measuring the screen, and converting between it and the design space.
#include "game/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/camera.h"
#include "engine/screen.h"
#include "game/game_controller.h"

namespace game {
namespace {

using engine::Screen;

float RoundHalfUp(float value) { return std::floor(value + 0.5f); }

// What the built-in GUI had laid out in screen pixels no longer fits.
void LayOutAgain(GameController& gc) {
  gc.inventory.Init();
  gc.inventory.UpdateInvBar();
  if (gc.progress.curhos >= 0) {
    gc.InitLoc();
  } else if (gc.progress.tutorialon && gc.progress.curtutmsg >= 0) {
    gc.tutorial.ShowTutorialMsg(gc.progress.curtutmsg);
  }
}

}  // namespace

void ScreenFit::Adapting() {
  switch (gc_.phase) {
    case 0:  // a frame for the window to settle
      gc_.phase = 1;
      break;
    case 1:
      // A window that proved too small is not tried again.
      if (AdaptToScreen(!windowed) && gc_.phase > 0) windowed = !Screen::IsFullscreen();
      ++gc_.phase;
      break;
    default:
      gc_.gs = gc_.nextgs;
      gc_.phase = gc_.nextphase;
      if (gc_.gs == GS_PLAYING) LayOutAgain(gc_);
  }
}

bool ScreenFit::AdaptToScreen(bool /*newfs*/) {
  devscrw = Screen::Size().x;
  devscrh = Screen::Size().y;
  if (windowed && (devscrw < SCRW || devscrh < SCRH)) {
    windowed = false;
    gc_.phase = -1;
    return true;
  }
  if (devscrw < devscrh) std::swap(devscrw, devscrh);
  devaspect = devscrw / devscrh;
  cammain->aspect = SCRASPECT;
  curscrw = devscrw;
  curscrh = devscrh;
  SCALE = SCALEX = SCALEY = 1;
  return true;
}

void ScreenFit::SetScreen(bool /*fs*/) {
  gc_.gs = GS_ADAPTING;
  gc_.phase = 0;
}

engine::Rect ScreenFit::ScaleRect(const engine::Rect& rc) const {
  const engine::Rect view = cammain->PixelRect();
  const Vec2 zoom = view.size() / Vec2(SCRW, SCRH);
  return {(rc.x * SCALEX + ORGX) * zoom.x + view.x, (rc.y * SCALEY + ORGY) * zoom.y + view.y,
          ScaleFloatX(rc.width) * zoom.x, ScaleFloatY(rc.height) * zoom.y};
}

float ScreenFit::ScaleFloatX(float n) const { return RoundHalfUp(n * SCALEX); }
float ScreenFit::ScaleFloatY(float n) const { return RoundHalfUp(n * SCALEY); }

Vec2 ScreenFit::ToDesign(Vec2 screen) const {
  const float x = RoundHalfUp((screen.x - ORGX) / SCALEX);
  const float y = RoundHalfUp((Screen::Size().y - 1 - screen.y - ORGY) / SCALEY);
  return {std::clamp<float>(x, 0, SCRW - 1), std::clamp<float>(y, 0, SCRH - 1)};
}

}  // namespace game
