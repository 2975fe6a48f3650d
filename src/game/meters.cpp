// Filling and spending the meters.
#include "game/meters.h"

#include "bridge/global.h"
#include "game/game_controller.h"

namespace game {
namespace {

// Fills the hint meter and one skip meter per minigame with the frame's time, and keeps the levels
// in the saved progress. When a level reaches 1, its full flag stops further filling, and the
// meter gives way to its button with a flash and a sound. Spending the hint empties its meter and
// starts the cycle again at a new speed.
constexpr float kCheatSpeedUp = 30;
constexpr int kMeterFrames = 24;
constexpr int kFlashFrames = 30;
constexpr int kFullSound = 9;

// Rounds down, so 0.5 shows picture 12 and a level just below 1 shows 23, the last of the 24.
void ShowLevel(Sprite meter, float level) { meter->SetIndex(static_cast<int>(level * kMeterFrames)); }

void AnnounceFull(GameController& gc, Sprite meter, Sprite button, Sprite flash) {
  gc.dosave = true;
  gc.sounds.Play(kFullSound);
  meter->Disable();
  button->Enable();
  flash->Enable();
  flash->Animate(0, kFlashFrames - 1, 1, SAEB_DISABLE);
}

}  // namespace

// With cheats on, a skip meter that needs 90 seconds fills in 3.
float Meters::FillTime() const { return gc_.dt * (bridge::Global::isCheatModeEnabled() ? kCheatSpeedUp : 1); }

void Meters::UpdateHint() {
  Progress& p = gc_.progress;
  const BuiltInGui& gui = gc_.gui;
  if (p.hintfull) return;
  // Kept in a local, because _SetHintLevel compares it with the stored level and tells the
  // listeners only of a difference.
  const float level = p.hintmeter + p.hintfillspeed * FillTime();
  if (level < 1) {
    gui.spHintMeter->Enable();
    ShowLevel(gui.spHintMeter, level);
    _SetHintLevel(level);
  } else {
    _SetHintLevel(1);
    p.hintfull = true;
    AnnounceFull(gc_, gui.spHintMeter, gui.spBtnHint, gui.spHintFull);
  }
}

void Meters::_SetHintLevel(float level) {
  if (gc_.progress.hintmeter == level) return;
  gc_.progress.hintmeter = level;
  gc_.notify._OnHintLevelChanged(level);
}

void Meters::SpendHint(float fill_speed) {
  _SetHintLevel(0);
  gc_.progress.hintfull = false;
  gc_.progress.hintfillspeed = fill_speed;
  gc_.dosave = true;
  gc_.gui.spBtnHint->SetIndex(0);
  gc_.gui.spBtnHint->Disable();
  gc_.gui.spHintMeter->Enable();
  ShowLevel(gc_.gui.spHintMeter, 0);
}

void Meters::UpdateSkip(int mg) {
  Progress& p = gc_.progress;
  const BuiltInGui& gui = gc_.gui;
  if (p.skipfull[mg]) return;
  p.skipmeter[mg] += SKIPFILLSPEED * FillTime();
  if (p.skipmeter[mg] < 1) {
    gui.spSkipMeter->Enable();
    SetSkipMeter(mg);
  } else {
    // Cuts off what the last frame added beyond 1, so the stored level ends at exactly 1.
    p.skipmeter[mg] = 1;
    gc_.notify._OnSkipLevelChanged(1);
    p.skipfull[mg] = true;
    AnnounceFull(gc_, gui.spSkipMeter, gui.spBtnSkip, gui.spSkipFull);
  }
}

void Meters::SetSkipMeter(int mg) {
  ShowLevel(gc_.gui.spSkipMeter, gc_.progress.skipmeter[mg]);
  gc_.notify._OnSkipLevelChanged(gc_.progress.skipmeter[mg]);
}

void Meters::EnableSkip() { gc_.gui.spBtnSkip->Enable(); }
void Meters::DisableSkip() { gc_.gui.spBtnSkip->Disable(); }

}  // namespace game
