// Reading the application's state.
#include "playthrough/sight.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/camera.h"
#include "engine/scenes.h"
#include "game/minigames/microscope.h"
#include "interface/design_space.h"
#include "interface/dialogs/dialog_window.h"

namespace playthrough {

using namespace game;
namespace AC = world::AC;

// Turns the running controller's raw fields into the answers a player needs: whether input would
// be taken, what waits to be clicked away, and how much is done. InGame comes first, since most of
// the others read the controller through Game. AtRest builds on BoardHoldsPlayer, and Describe
// gathers the same state into one line for messages. Everything is read afresh on each call, so an
// answer holds only until the application runs on.
bool InGame() { return GameController::_instance && Game().gs == GS_PLAYING; }

const GameController& Game() { return *GameController::_instance; }

bool AtRest() {
  // A busy cursor normally means that a sequence is about to run. The microscope is the exception:
  // while its board holds the player, a busy cursor still counts as rest.
  return InGame() && Game().IsGameInteractable() && (Game().cursor.cursind != kCursorBusy || BoardHoldsPlayer()) &&
         !Game().stage.alClUp->HasMovingSprites();
}

bool BoardHoldsPlayer() {
  if (!Game().IsGameInteractable() || Game().curmg != Microscope::kNumber) return false;
  if (Game().minigames.IsFinished(Microscope::kNumber)) return false;
  using enum Microscope::Stage;
  const Microscope::Stage stage = Game().minigames.Get<Microscope>().stage();
  // In other stages, and once the minigame is finished, the board no longer holds the player.
  return stage == Viewing || stage == PipetteEmpty || stage == PipetteFull;
}

bool AsksForClick() {
  const GameController& gc = Game();
  if (gc.ss == SS_SMS) return gc.cursor.cursind == kCursorPlain;
  if (gc.ss != SS_ACTION && gc.ss != SS_MINIGAME) return false;
  // The special sprites are shared with other pictures, so being enabled is not enough: the name
  // must match too.
  const auto is_marker = [](const Sprite& sprite) { return sprite->isEnabled() && sprite->name() == "CTC_letter"; };
  return gc.gui.spCTC->isEnabled() || is_marker(gc.stage.spSpecial1) || is_marker(gc.stage.spSpecial2);
}

bool IsZoomedIn() { return engine::Camera::Main()->size < interface::kDesignSize.y / 2; }

bool HintButtonSkips() {
  const BuiltInGui& gui = Game().gui;
  return gui.spBtnSkip->isEnabled() || gui.spSkipMeter->isEnabled() || gui.spSkipFull->isEnabled();
}

engine::Object* OpenDialog() {
  const auto window = interface::BaseDialogWindow::GetActiveDialog();
  return window ? &window->object() : nullptr;
}

int StepsDone(const Progress& progress) { return static_cast<int>(std::ranges::count(progress.actiondone, true)); }

int MinigamesDone(const Progress& progress) {
  int done = 0;
  for (int step = 0; step < AC::NUMACTIONS; ++step) {
    done += AC::ACTION[step].kind == AC::StepKind::Minigame && progress.actiondone[step] ? 1 : 0;
  }
  return done;
}

int ScenesDone(const Progress& progress) {
  // A scene counts once no flag in it is false, so one object still missing leaves the whole scene
  // out.
  const auto all_found = [](const auto& objects) { return std::ranges::count(objects, false) == 0; };
  return static_cast<int>(std::ranges::count_if(progress.hofound, all_found));
}

std::string Describe() {
  std::string line = "scene " + engine::Scenes::ActiveName();
  if (const engine::Object* dialog = OpenDialog()) line += ", dialog " + dialog->name();
  // Outside the game there is no progress to read, so the line ends with the scene and any dialog.
  if (!InGame()) return line;
  const GameController& gc = Game();
  const Progress& p = gc.progress;
  // Only the first numinvobjs entries of Inv are held items, so the list stops there.
  return fmt::format(
      "{}, first open step {}, location {}, closeup {}, hidden-object scene {}, sub-state {}, script {}, phase {}, "
      "holding {} of [{}]",
      line, p.NextStep(), p.curloc, p.curclup, p.curhos, static_cast<int>(gc.ss), gc.action, gc.phase,
      gc.inventory.HeldItem(), fmt::join(p.Inv.begin(), p.Inv.begin() + p.numinvobjs, " "));
}

}  // namespace playthrough
