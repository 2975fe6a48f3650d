// Starting, killing and judging a playthrough.
#include "playthrough/run.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <utility>

#include <fmt/core.h>

#include "app/launch.h"
#include "app/registry.h"
#include "engine/scenes.h"
#include "harness/game.h"
#include "playthrough/sight.h"
#include "playthrough/wanderer.h"

namespace playthrough {
namespace {

using engine::Scenes;
using harness::Hands;
using world::AC::NUMACTIONS;

// Only the denominator in the tally.
constexpr int kMinigames = 20;
// An index like options_.difficulty, where 2 is Hard.
constexpr int kHardest = 2;
constexpr std::size_t kLogLinesKept = 8;
constexpr int kDoneAtStart = 2;  // the steps that only a detour opens
// The logos and the intro, or the ending and the credits, fit into the longer of the two.
constexpr int kKillWindow = 900, kOuterKillWindow = 2400;  // frames
// Of game time. A step may take a skip meter, two hint meters and several walks across the town.
constexpr double kMostSecondsPerStep = 1500;
// Added for each input of the wander option: with 6 of them the limit is 1500 + 60 = 1560 seconds.
constexpr double kMostSecondsPerInput = 10;

}  // namespace

Run::Run(Options options)
    : options_(std::move(options)),
      dice_(options_.seed),
      witness_(options_.saves),
      photographer_(options_.shots),
      errands_in_ten_(dice_.OneOf(std::array{2, 7, 10})) {
  // Each entry is the number of finished steps at which a kill falls due. The four highest draws
  // are all cut down to NUMACTIONS, which makes a kill after the last step likelier than at any
  // other single point.
  for (int kill = 0; kill < options_.kills; ++kill)
    kills_.push_back(std::min(dice_.Below(NUMACTIONS + 4), +NUMACTIONS));
  // Descending, so the earliest kill is at the back, where CountDownToKill reads and removes it.
  std::ranges::sort(kills_, std::greater());
}

bool Run::Play() {
  try {
    // PlayUntilEnded clears app_ when the application was ended, and leaves it running when the
    // playthrough is over. So an empty app_ means another start.
    do {
      Start();
      PlayUntilEnded();
    } while (!app_);
    CheckResult();
  } catch (const std::exception& error) {
    Report();
    for (const std::string& line : last_lines_) fmt::print("log: {}\n", line);
    // The application is missing if it failed while being created, and then there is no scene to
    // describe.
    if (app_) fmt::print("where: {}\ntrying: {}\n", Describe(), player_->intent());
    if (app_ && !options_.shots.empty()) app_->SavePng(options_.shots / "stuck.png");
    fmt::print("why: {}\nstuck: {}\n", error.what(), Tally());
    return false;
  }
  Report();
  fmt::print("finished: {}\n", Tally());
  return true;
}

void Run::Start() {
  ++starts_;
  // Below any count of steps, so the first look at a running game always resets the clock of
  // NoteProgress.
  best_of_start_ = -1;
  // Every start uses the same data folder, so a new application finds what the last one saved.
  app_.emplace(harness::ContentFolder(),
               support::AppOptions{app::MakeRegistry(), options_.device, data_.path(), dice_.Seed()});
  player_.emplace(*app_, options_, dice_);
  // Set before the launch, so that the first frames are already watched and counted.
  app_->afterFrame = [this] { AfterFrame(); };
  app::Launch();
}

// Returns with the application still running when the playthrough is over.
void Run::PlayUntilEnded() {
  try {
    while (!IsOver()) {
      // A sight may take several rounds; the player does not act until the photographer has
      // nothing left to do.
      if (photographer_.LookAround(*app_)) continue;
      // Once the ending has been seen, the main menu must not lead the player into a new game.
      if (saw_ending_ && Scenes::ActiveName() == "MainMenu") {
        SeeTheCredits();
      } else {
        player_->Act();
        NoteProgress();
      }
    }
    photographer_.LookAtFinishedMenu(*app_);
  } catch (const Ended& end) {
    witness_.SeeEnd(end.in_good_order);
    // The player holds a reference to the application, so it goes first.
    player_.reset();
    app_.reset();
  }
}

bool Run::IsOver() const { return saw_credits_ && kills_.empty() && Scenes::ActiveName() == "MainMenu"; }

// One who was cut off in the ending finds the credits in the settings.
void Run::SeeTheCredits() {
  if (saw_credits_) return app_->Step();  // a kill is still to come
  Hands hands(*app_);
  hands.Press("Settings");
  hands.Press("Credits");
  if (!app_->RunUntil([] { return Scenes::ActiveName() == "Credits"; })) throw Fault("the credits do not start");
}

void Run::NoteProgress() {
  if (!InGame()) return;
  // Two records are kept. best_of_start_ begins anew with each start and resets the clock; best_
  // spans all starts, so steps repeated after a kill bring no further wandering.
  const int done = StepsDone(Game().progress);
  if (done > best_of_start_) {
    best_of_start_ = done;
    seconds_without_progress_ = 0;
  }
  if (options_.wander == 0 || Game().progress.NextStep() == 0) return;

  if (done > best_) {
    best_ = done;
    // Part of the inputs is spent now and the rest at the next step's spot. With wander 6, 2 still
    // owed and a draw of 4, it wanders 2 + 6 - 4 = 4 inputs now and owes 4.
    const int inputs = std::exchange(inputs_owed_, dice_.Below(options_.wander + 1));
    Wander(inputs + options_.wander - inputs_owed_);
    // With 7 in ten, draws of 0 to 6 lead to an errand; with 10, every draw does.
    if (!InGame() || dice_.Below(10) >= errands_in_ten_) return;
    if (const auto errand = Wanderer(*app_, dice_).PickErrand()) player_->RunErrand(*errand);
  } else if (inputs_owed_ > 0 && !player_->IsAskingTheWay() && player_->HasArrived()) {
    // The debt is set to 0 before wandering, so it is paid only once per arrival.
    Wander(std::exchange(inputs_owed_, 0));
  }
}

// Leaving the game ends it, or the wanderer might start a new one.
void Run::Wander(int inputs) {
  Wanderer wanderer(*app_, dice_);
  for (int input = 0; input < inputs && InGame(); ++input) wanderer.Act();
  // The wanderer may have left the player anywhere, so the way back is sought by the hints, which
  // get tested along with it.
  player_->AskTheWay();
}

void Run::CheckResult() const {
  if (!witness_.progress()) throw Fault("the credits came without a game");
  const game::Progress& p = *witness_.progress();
  if (StepsDone(p) < NUMACTIONS || ScenesDone(p) < world::HOS::NUMHOS) throw Fault("the story ended with steps open");
  if (p.difflevel != options_.difficulty) throw Fault("the game was played at another difficulty");
  // Checks both directions: the tutorial must appear at difficulty 0 and must not at the others.
  // Runs with kills are exempt.
  if (options_.kills == 0 && saw_tutorial_ != (options_.difficulty == 0)) {
    throw Fault("the tutorial belongs to the easiest level, and only to that");
  }
  const bool helped = p.num_hints_used > 0 || p.num_minigames_skipped > 0;
  // Only without wandering, because after it the player asks for hints on purpose.
  if (options_.wander == 0 && helped != options_.skip_minigames) throw Fault("hints or skips are miscounted");
  // Also checked both ways: the award must come on the hardest level without help, and must not
  // come otherwise.
  if (earned_ultimate_ != (options_.difficulty == kHardest && !helped)) {
    throw Fault(earned_ultimate_ ? "\"ultimate\" was given undeserved" : "\"ultimate\" was earned but not given");
  }
}

void Run::AfterFrame() {
  ++frames_;
  seconds_ += app_->platform().frameSeconds;
  seconds_without_progress_ += app_->platform().frameSeconds;
  // The log and the witness come before the check for quitting, so the last frame's messages and
  // progress are not lost.
  ReadLog();
  witness_.Watch();
  saw_ending_ |= Scenes::ActiveName() == "Extro";
  // Credits opened before the ending do not count.
  saw_credits_ |= saw_ending_ && Scenes::ActiveName() == "Credits";
  saw_tutorial_ |= InGame() && Game().progress.tutorialon && Game().progress.curtutmsg >= 0;
  if (app_->hasQuit()) throw Ended{true};

  photographer_.Watch(*app_);
  if (seconds_without_progress_ > kMostSecondsPerStep + kMostSecondsPerInput * options_.wander) {
    throw Fault("no step gets done");
  }
  CountDownToKill();
}

void Run::ReadLog() {
  // The exchange empties the platform's log, so each line is handled once.
  for (const platform::LogLine& line : std::exchange(app_->platform().log, {})) {
    // Kept before the level is checked, so that an error is itself among the last lines that Play
    // prints.
    last_lines_.push_back(line.text);
    if (last_lines_.size() > kLogLinesKept) last_lines_.pop_front();
    if (line.level == engine::log::Level::Error) throw Fault("the game logged an error: " + line.text);
    if (line.level == engine::log::Level::Warning) ++warnings_[line.text];
    earned_ultimate_ |= line.text == "Achievement unlocked: ultimate";
  }
}

// Every other kill lets the application run its quit callbacks.
void Run::CountDownToKill() {
  if (kills_.empty()) return;
  // Negative means that no countdown is running yet.
  if (frames_to_kill_ < 0) {
    // Counts what the witness has recorded, which is available outside the game too.
    const int done = witness_.progress() ? StepsDone(*witness_.progress()) : kDoneAtStart;
    if (done < kills_.back()) return;
    frames_to_kill_ = dice_.Below(done == NUMACTIONS || !witness_.progress() ? kOuterKillWindow : kKillWindow);
  }
  // The decrement happens even on the frame that kills and leaves -1, which arms the countdown for
  // the next kill. A draw of 2 kills two frames later.
  if (frames_to_kill_-- > 0) return;
  kills_.pop_back();
  // Decided by the kills that remain: of three, the first leaves 2 and is abrupt, the second
  // leaves 1 and is orderly, the last leaves 0 and is abrupt.
  if (kills_.size() % 2 == 0) throw Ended{false};
  app_->platform().Feed({.kind = engine::PlatformEvent::Kind::Terminate});
  // This frame handles the request. AfterFrame runs again inside it and, finding that the
  // application has quit, throws Ended{true}.
  app_->Step();
}

void Run::Report() const {
  for (const auto& [text, times] : warnings_) fmt::print("warning ({} times): {}\n", times, text);
  if (!options_.shots.empty()) fmt::print("{} pictures in {}\n", photographer_.taken(), options_.shots.string());
  fmt::print("played {:.0f} minutes of game time in {} frames; starts: {}\n", seconds_ / 60, frames_, starts_);
}

std::string Run::Tally() const {
  // Before any game has been seen, the counts are those of a fresh Progress.
  const game::Progress p = witness_.progress().value_or(game::Progress());
  return fmt::format("{}/{} steps, {}/{} minigames, {}/{} scenes", StepsDone(p), +NUMACTIONS, MinigamesDone(p),
                     kMinigames, ScenesDone(p), world::HOS::NUMHOS);
}

}  // namespace playthrough
