// Plays the game as a person who knows the story would: it looks at the screen, and does the next thing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "harness/hands.h"
#include "playthrough/dice.h"
#include "playthrough/options.h"
#include "playthrough/plan.h"
#include "support/app.h"

namespace playthrough {

// It remembers nothing that it needs: a new one can take over in any scene, dialog or state of the story. Whatever the
// game refuses without cause throws std::runtime_error.
class Player {
 public:
  Player(support::App& app, const Options& options, Dice& dice)
      : app_(app), hands_(app), options_(options), dice_(dice) {}

  // One gesture and its result, or a moment's wait.
  void Act();
  // Acts until the game is at rest, with no dialog open, nothing in hand and the whole picture in view.
  void TidyUp();

  // Works on that step, out of turn, for as long as it looks possible.
  void RunErrand(int step);
  // Goes on by the game's hints until one of them marks a spot; a hint that fails or misleads is a Fault.
  void AskTheWay();
  bool IsAskingTheWay() const { return hints_left_ > 0; }
  // Whether it stands where its step is to be done.
  bool HasArrived() const;

  const std::string& intent() const { return intent_; }

 private:
  void Attempt(const std::function<void()>& gesture);

  // Around the game.
  void PassFrontEnd();
  void AnswerDialog(const engine::Object& dialog);
  void ChooseDifficulty();
  void ChoosePlaceOnMap();
  void Answer(std::string_view control);

  // In the game.
  bool Tidy();
  void Advance();
  void SitThrough();
  void ZoomOut();
  void PutItemBack();
  void Pursue(int step);
  void Perform(const Task& task);
  void Use(int item, int detail);
  void PlayMinigame();
  void SearchScene();
  void LeaveCloseup();
  void TravelTo(int location);
  void Leave(int exit);
  void PressBack();
  void ClickDetail(int detail);
  void Settle();

  void FollowHint(int step);
  void AskForHint();
  void FollowArrow();

  std::optional<int> CurrentStep() const;

  support::App& app_;
  harness::Hands hands_;
  const Options& options_;
  Dice& dice_;

  std::optional<int> errand_;
  int tries_left_ = 0;  // at the errand's spot
  int hints_left_ = 0;
  std::string intent_ = "starting";
};

}  // namespace playthrough
