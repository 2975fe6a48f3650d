// Starting the shipped game, and the things that its tests have a player do.
#include "harness/game.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "app/launch.h"
#include "app/registry.h"
#include "bridge/global.h"
#include "bridge/input_wrapper.h"
#include "bridge/listeners.h"
#include "engine/object.h"
#include "save/player_prefs_x.h"

namespace harness {
namespace {

using engine::Vec2;
using save::GameState;
using save::PlayerPrefsX;

// Where Settle clicks when the game seems to be waiting for the player. It is a design position
// and goes through ClickAt, so it holds for runs with and without the interface.
constexpr Vec2 kMiddle(512, 300);
constexpr float kPatience = 4;  // seconds in one phase
// Enough for the location loop to start whatever it is going to start.
constexpr int kQuietFrames = 3;

// Writes the save that the game will start from, so it has to run before app::Launch. Resume
// leaves the stored progress as it is; the other starts build a fresh one and replace what was
// there.
void InstallSave(const GameOptions& options) {
  PlayerPrefsX::Init(GameState(bridge::Global::GetCurrentPlayerSaveFilename()));
  if (options.start == Start::Resume) return PlayerPrefsX::Init();

  game::Progress progress;
  progress.Reset();
  progress.valid = true;
  progress.gamestart = options.start == Start::NewGame;
  if (options.items) {
    // The list replaces the inventory: slots beyond its end stay at -1. It must not be longer than
    // Inv, because the copy does not check for room.
    progress.Inv.fill(-1);
    std::ranges::copy(*options.items, progress.Inv.begin());
  }
  // Runs after the items are in place, so a test can still change the inventory here, and before
  // the progress is saved below.
  if (options.arrange) options.arrange(progress);
  PlayerPrefsX::gameState().CreateEmpty();
  PlayerPrefsX::SetString(GameState::PROFILE_NAME_KEY, GameState::DEFAULT_PLAYER_NAME);
  PlayerPrefsX::SetBool("difficulty_selected", true);
  progress.Save(0);
}

void RemoveInterface(support::App& app) {
  for (const char* name : {"Listeners", "Canvas", "Hand"}) app.Find(name).Destroy();
  // The listeners are held by an interface type, hence the cast to reach Destroy. Entries may be
  // null and are passed over; a listener that is no Component would end in std::bad_cast.
  for (const auto& listener : bridge::_GetGameListeners()) {
    if (listener) dynamic_cast<engine::Component&>(*listener).Destroy();
  }
}

}  // namespace

std::filesystem::path ContentFolder() { return OMBREL_CONTENT; }

// The save must exist before the launch, and the first Step has to bring up the controller, which
// the code after it relies on. A NewGame start is not settled even when wait_for_rest is true,
// since settling would click its opening away.
Game::Game(const GameOptions& options)
    : App(ContentFolder(), {app::MakeRegistry(), options.device, options.data_folder, options.seed}),
      with_interface_(options.with_interface) {
  InstallSave(options);
  app::Launch("Game");
  Step();
  if (!game::GameController::_instance) {
    throw std::runtime_error("The game did not start: " + (Errors().empty() ? "" : Errors().front()));
  }
  if (!with_interface_) RemoveInterface(*this);
  if (options.wait_for_rest && options.start != Start::NewGame) Settle();
}

// Goes into the error messages, so it has to work when the controller is missing as well.
std::string Game::Describe() const {
  if (!game::GameController::_instance) return "there is no controller";
  const game::Progress& p = progress();
  return fmt::format("step {}, location {}, closeup {}, scene {}, sub-state {}, action {}, phase {}; last error: {}",
                     p.NextStep(), p.curloc, p.curclup, p.curhos, static_cast<int>(gc().ss), gc().action, gc().phase,
                     Errors().empty() ? "none" : Errors().back());
}

bool Game::AtRest() const {
  // The null test comes first because gc() dereferences the instance without a check.
  return game::GameController::_instance && gc().IsGameInteractable() && gc().cursor.cursind != game::kCursorBusy &&
         !gc().stage.alClUp->HasMovingSprites() && !gc().hidden_objects.collectinghobjects;
}

void Game::WaitForRest(double at_most_seconds) {
  int quiet = 0;
  // One busy frame sets the count back to 0, so the quiet frames must follow one another: rest,
  // rest, busy, rest counts 1, 2, 0, 1 and goes on waiting.
  const auto rested = [&] { return (quiet = AtRest() ? quiet + 1 : 0) >= kQuietFrames; };
  if (!RunUntil(rested, at_most_seconds)) throw std::runtime_error("The game does not come to rest: " + Describe());
}

// Tells a phase that may be waiting for a click from one that is still playing: a message counts
// with the plain cursor, an action while its video is not running.
bool Game::MayWaitForClick() const {
  if (!game::GameController::_instance) return false;
  if (gc().ss == game::SS_SMS) return gc().cursor.cursind == game::kCursorPlain;
  return gc().ss == game::SS_ACTION && !gc().stage.spvActVid0->IsVideoRunning();
}

void Game::Settle(double at_most_seconds) {
  float waited = 0;
  int phase = -1;
  int quiet = 0;
  const auto settled = [&] {
    if (with_interface_) hands.DismissDialogs();
    // The exchange stores the present phase and hands back the one seen before, so this is true
    // when the phase has not changed between two checks. With the starting value of -1 the first
    // check normally counts as a change.
    const bool stands_still = MayWaitForClick() && std::exchange(phase, gc().phase) == gc().phase;
    waited = stands_still ? waited + platform().frameSeconds : 0;
    // Time adds up while one phase stands still and starts again at 0 when it moves on. At 60
    // frames a second a click comes after about 240 unchanged frames, and the next one has to wait
    // as long again.
    if (waited > kPatience) {
      ClickAt(kMiddle);
      waited = 0;
    }
    return (quiet = AtRest() ? quiet + 1 : 0) >= kQuietFrames;
  };
  if (!RunUntil(settled, at_most_seconds)) throw std::runtime_error("The game does not settle: " + Describe());
}

void Game::ClickAt(Vec2 design) {
  if (with_interface_) return hands.Tap(design);
  // Design y runs down and screen y runs up, so y is mirrored: on a screen 768 pixels high, 300
  // becomes 767 - 300 = 467.
  Click({design.x, static_cast<float>(platform().device.screen.height - 1) - design.y});
  Step(bridge::InputWrapper::MOUSE_CLICK_TIMEOUT + 1);
}

void Game::ClickDetail(int row) { ClickAt(PointOn(row)); }

void Game::Use(int item, int detail) {
  if (with_interface_) {
    hands.TapItem(item);
  } else {
    gc().SelectInventoryItem(item);
  }
  // Checked before the click, which would otherwise reach the detail with an empty hand or another
  // item and fail later with a less telling message.
  if (gc().inventory.HeldItem() != item)
    throw std::runtime_error(fmt::format("Item {} is not held: {}", item, Describe()));
  ClickDetail(detail);
}

void Game::Visit(int location) {
  gc().closeup.CloseClUp();
  gc().GoTo(location);
  Settle();
}

void Game::SolveUpTo(int step) {
  constexpr int kCallsPerStep = 5;
  int calls = 0;
  while (progress().NextStep() < step) {
    const int open = progress().NextStep();
    gc().solver.PerformNextAction();
    Settle();
    // Counts calls in a row that leave the first open step where it was. An action may need
    // several calls, so the solver is given up after the fifth without progress.
    calls = progress().NextStep() > open ? 0 : calls + 1;
    if (calls == kCallsPerStep) throw std::runtime_error("The auto-solver is stuck: " + Describe());
  }
}

}  // namespace harness
