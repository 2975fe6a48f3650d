// What every minigame has in common: the skip meter, pointer tests, leaving for another location and the finish.
#pragma once

#include <optional>
#include <string_view>

#include "game/cursor.h"
#include "game/minigames/minigames.h"
#include "game/progress.h"
#include "game/scripts/script.h"
#include "world/mg.h"

namespace game {

namespace MG = world::MG;

// A minigame keeps its puzzle in Progress and owns its sprites and unsaved state.
class Minigame {
 public:
  // The phases at which result sequences are entered.
  static constexpr int kCheck = 0;  // a move was made
  static constexpr int kSpecialEvent = 50;
  static constexpr int kTimeUp = 100;
  static constexpr int kSkip = 500;  // shows the solution, then wins
  static constexpr int kSolveAtOnce = 1000;

  virtual ~Minigame() = default;

  // The puzzle's first state.
  virtual void Setup() {}
  void Init();
  bool Update();
  void RunResult();
  // The board is about to go.
  virtual void Leave() {}

  // A finished minigame takes no input and offers no skip.
  virtual bool Finished() const { return saved_.mg_done[number_]; }
  virtual Vec2 HintSpot() const = 0;
  virtual std::optional<BoardTwinkle> NextTwinkle() { return std::nullopt; }

 protected:
  struct SkipRule {
    std::optional<int> phase = kSkip;  // none: the minigame cannot be skipped
    bool after_first_round = false;    // the meter starts with the first round, whether `mg_solvable` is set or not
    bool shown_empty = false;          // the meter is there on arrival, even at 0
  };

  // The minigames' videos rest on their last frame.
  static constexpr Clip kHeldClip{.end = SAEB_PAUSE};

  Minigame(GameController& gc, int number);

  // Makes the sprites and resets what is not saved.
  virtual void Build() = 0;
  // One frame of input; true when it was used.
  virtual bool Play() = 0;
  // One step of a result sequence.
  virtual Step Result(int phase) = 0;

  virtual SkipRule skip_rule() const { return {}; }
  // Neither the board nor its skip meter reacts for the moment.
  virtual bool Suspended() const { return false; }
  // The meter goes on filling while this result phase runs or is waited for.
  virtual bool MeterFillsIn(int /*phase*/) const { return false; }

  bool solvable() const { return saved_.mg_solvable[number_]; }

  Sprite MakePiece(std::string_view texture, Vec2 size, Vec2 at, int frame = 0);
  Sprite MakePiece(std::string_view texture, const MG::Box& box, int frame = 0);
  // A piece that starts switched off.
  Sprite MakeHiddenPiece(std::string_view texture, Vec2 size, Vec2 at, int frame = 0);
  void CrossFade(Sprite from, Sprite to, float seconds);
  // Puts a sprite in its place, also when it is under way.
  static void PutAt(Sprite sprite, Vec2 place);

  // Pieces are hit where the tables say they lie, so a board stays playable when a picture is missing.
  bool PointerIn(const MG::Box& box) const;
  bool PointerIn(Vec2 size, Vec2 corner) const { return PointerIn(MG::Box{size.x, size.y, corner.x, corner.y}); }
  bool PointerIn(const MG::Outline& outline) const;
  bool PointerNear(Vec2 centre, float radius_squared) const;
  // In the box and not on a transparent part of the sprite.
  bool PointerOn(Sprite sprite, const MG::Box& box) const;
  // Puts a tool's pivot at the pointer. It stays behind when the finger lifts or the pointer leaves the picture.
  void FollowPointer(Sprite tool) const;

  template <class Test>
  static std::optional<int> FirstOf(int count, Test test) {
    for (int i = 0; i < count; ++i) {
      if (test(i)) return i;
    }
    return std::nullopt;
  }

  void SetCursor(int shape);
  // The pointer is over something that works: shows so, and answers whether it was clicked.
  bool Pressed(int shape = kCursorControl);
  void RequestSave();
  // Enters the result sequence at `phase`, at once or after a wait. True, for Play to return.
  bool Begin(int phase);
  bool Begin(int phase, Step wait);
  void UseInstantPath();

  // The skip widgets, the info sheet and its buttons.
  void HideWidgets();
  // The sequence goes on at `phase` in the location behind the board, or in another one.
  Step LeaveBoard(int phase);
  Step LeaveFor(int location, int phase);
  // Marks the walkthrough step and returns to the location loop.
  Step Conclude(AC::ACT step);
  // Conclude, and the minigame is done. One that was skipped earns no achievement.
  Step Win(AC::ACT step, std::string_view achievement = {});

  GameController& gc_;
  Script& s_;
  Progress& saved_;

 private:
  bool Skippable() const;
  void ShowSkipWidgets();
  bool ServeSkip();

  const int number_;
};

}  // namespace game
