// The twinkle's round of the spots.
#include "game/locations/twinkles.h"

#include "game/game_controller.h"
#include "world/places.h"

namespace game {
namespace {

// Seconds before a new round when the last one ended without a spot, so the rows aren't searched
// every frame.
constexpr float kPauseBetweenRounds = 0.1f;

}  // namespace

void Twinkles::Init() {
  spTwinkleHS = gc_.stage.Create(gc_.stage.alTwinkle,
                                 {.texture = "game/TwinkleHS", .size = {64, 64}, .pivot = PIVOT_C, .shown = false});
  spTwinkleHS->SetAlpha(0.8f);
}

void Twinkles::Hide() {
  spTwinkleHS->StopRotation();
  spTwinkleHS->StopScale();
  spTwinkleHS->Disable();
}

void Twinkles::Restart() {
  twinklehstimer = TWINKLEHSTIME;
  nexttwinklehsldet = nexttwinklehscdet = 0;
}

void Twinkles::DoTwinkleHS() {
  const Progress& p = gc_.progress;
  const bool tutorial_points_the_way =
      p.tutorialon && p.curloc == world::Place::HotelLobby && p.tutphase == kLessonBell;
  // Returning before the countdown freezes the timer rather than resetting it.
  if (p.difflevel != 0 || tutorial_points_the_way) return;
  twinklehstimer -= gc_.dt;
  if (twinklehstimer > 0) return;
  // Set before the visit, as both functions may shorten it.
  twinklehstimer = TWINKLEHSTIME;
  if (p.curclup >= 0) {
    VisitCloseup();
  } else {
    VisitLocation();
  }
}

void Twinkles::VisitCloseup() {
  const std::vector<int>& rows = gc_.closeup.curclupdetidx;
  // The index lives on between calls. With rows 4, 9 and 12 and only 9 shown, one call visits 9,
  // the next passes 12, starts over and waits 0.1 seconds.
  while (nexttwinklehscdet < rows.size()) {
    const int row = rows[nexttwinklehscdet++];
    if (gc_.progress.cdetshow[row]) return Visit(gc_.closeup.DetailCentre(row));
  }
  nexttwinklehscdet = 0;
  twinklehstimer = kPauseBetweenRounds;
}

void Twinkles::VisitLocation() {
  const std::vector<int>& rows = gc_.view.curlocdetidx;
  while (nexttwinklehsldet < rows.size()) {
    const int row = rows[nexttwinklehsldet++];
    // A scene's entry has sparkles of its own.
    if (gc_.progress.ldetshow[row] && world::LD::LOCDETS[row].type != world::DetailType::Scene) {
      return Visit(gc_.view.DetailCentre(row));
    }
  }

  // The index stays at the end of the rows while a board still has spots, so later calls come
  // straight here.
  const std::optional<BoardTwinkle> board = gc_.minigames.NextTwinkle();
  if (!board || board->start_over) nexttwinklehsldet = 0;
  if (board && board->spot) {
    Visit(*board->spot, board->turn);
  } else {
    // A board without a spot this time is asked again on the next frame.
    twinklehstimer = board ? 0 : kPauseBetweenRounds;
  }
}

void Twinkles::Visit(Vec2 spot, float turn) {
  spTwinkleHS->Enable();
  spTwinkleHS->SetPosVec(spot);
  spTwinkleHS->Scale(0.1f, 1, 0.8f, SAEB_PINGPONG1);
  // The turn lasts twice the 0.8 seconds of scaling, and its end switches the sprite off.
  spTwinkleHS->Rotate(0, turn, 1.6f, SAEB_DISABLE);
}

}  // namespace game
