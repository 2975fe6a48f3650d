// Starts the game and lets its sequences run out.
#include "savemaker/headless_game.h"

#include <stdexcept>

#include "app/launch.h"
#include "app/registry.h"
#include "engine/find.h"
#include "engine/ui/canvas.h"
#include "game/game_controller.h"
#include "interface/dialogs/dialog_window.h"
#include "save/player_prefs_x.h"

namespace savemaker {
namespace {

using game::GameController;
using save::PlayerPrefsX;

// Runs the game without a player until it has settled, so that its state can be used or drawn. The
// constructor loads the save and launches the game; Settle then steps frames, closing dialogs and
// clicking the phone where the game waits for it. The 4000 frames of 0.05 s allow 200 s of game
// time.
constexpr float kFrameSeconds = 0.05F;
constexpr int kMostFrames = 4000;
// Enough for the location loop to start whatever it is going to start.
constexpr int kQuietFrames = 4;

bool AtRest(const GameController& gc) {
  return gc.IsGameInteractable() && gc.cursor.cursind != game::kCursorBusy && !gc.stage.alClUp->HasMovingSprites();
}

}  // namespace

HeadlessGame::HeadlessGame(const std::filesystem::path& pack, std::string_view save)
    : platform_(pack, pack / "saves"), application_(platform_, app::MakeRegistry()) {
  platform_.frameSeconds = kFrameSeconds;
  PlayerPrefsX::LoadFromTextAsset(save);
  // Comes after the save is loaded and before the launch, so the game starts with saving already
  // off.
  PlayerPrefsX::SetAllowSaving(false);
  app::Launch("Game");
}

// Dereferences the instance without a test, so the game must have created its controller first.
GameController& HeadlessGame::controller() { return *GameController::_instance; }

void HeadlessGame::Settle() {
  for (int frame = 0, quiet = 0; frame < kMostFrames; ++frame) {
    application_.Frame();
    interface::BaseDialogWindow::CloseActiveDialog();
    const GameController* gc = GameController::GetInstance();
    if (gc && gc->ss == game::SS_SMS && gc->cursor.cursind == game::kCursorPlain) ClickPhone();
    // ClickPhone runs frames of its own, in which the controller may change, so the pointer is
    // fetched again.
    gc = GameController::GetInstance();
    // A single busy frame starts the count over; only four restful frames in a row end the wait.
    quiet = gc && AtRest(*gc) ? quiet + 1 : 0;
    if (quiet == kQuietFrames) return;
  }
  throw std::runtime_error("the game does not come to rest; its last words: " +
                           (platform_.log.empty() ? "none" : platform_.log.back().text));
}

void HeadlessGame::ClickPhone() {
  using Kind = engine::PlatformEvent::Kind;
  constexpr engine::Vec2 kOnThePhone(512, 468);
  platform_.Feed({.kind = Kind::MouseMove, .position = kOnThePhone});
  for (const bool down : {true, false})
    platform_.Feed({.kind = Kind::MouseButton, .position = kOnThePhone, .on = down});
  for (int frame = 0; frame < 8; ++frame) application_.Frame();
}

void HeadlessGame::SavePicture(const std::filesystem::path& file) {
  // The canvases stay disabled afterwards, so later frames are drawn without them too.
  for (const auto& canvas : engine::FindAll<engine::Canvas>()) canvas->SetEnabled(false);
  engine::DrawList picture;
  application_.Draw(picture);
  platform_.SavePicture(picture, file);
}

}  // namespace savemaker
