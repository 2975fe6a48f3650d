// Choosing what a hint shows, and finding the way to another location.
#include "game/locations/hints.h"

#include <optional>

#include "engine/log.h"
#include "game/game_controller.h"
#include "world/places.h"

namespace game {
namespace {

using namespace world;

constexpr int kHintSound = 13;

// Nothing that was left undone outside can be reached from the pit.
std::optional<int> OpenStep(const Progress& p) {
  for (int step = 0; step < AC::NUMACTIONS; ++step) {
    if (!p.actiondone[step] && (p.curloc != Place::Pit || AC::ACTION[step].location == Place::Pit)) return step;
  }
  return std::nullopt;
}

AC::WalkthroughStep WhatToDo(const GameController& gc, int step) {
  AC::WalkthroughStep what = AC::ACTION[step];
  // The cleaning machine takes the flower only while a coin keeps it running.
  if (step == AC::AC_USE_106_016 && !gc.progress.cdetshow[what.detail]) {
    what.item = Item::Coin;
    what.detail = 14;  // its slot
  }
  // The second hook takes whichever fish is left.
  if (step == AC::AC_USE_059_241 && !gc.HasInventoryItem(what.item)) what.item = Item::OriginalFish;
  return what;
}

// A depth-first search over the exits that are open now.
class RouteSearch {
 public:
  static constexpr int kBack = -1;

  RouteSearch(const Progress& progress, int step)
      : p_(progress), step_(step), hinttargetloc(AC::ACTION[step].location) {
    hintlocfree.fill(true);
  }

  // The detail through which the way leaves the location, or kBack.
  std::optional<int> FirstExit(int location) {
    hintlocfree[location] = false;
    for (int row = 0; row < LD::NUMLOCDETS; ++row) {
      if (LD::LOCDETS[row].location == location && p_.ldetshow[row] && LeadsThere(Destination(row))) return row;
    }
    if (LeadsThere(LOC::LOCBACK[location])) return kBack;
    return std::nullopt;
  }

 private:
  bool LeadsThere(int location) {
    if (location < 0 || !p_.locaccessible[location] || !hintlocfree[location]) return false;
    return location == hinttargetloc || FirstExit(location);
  }

  int Destination(int row) const {
    const LD::LocationDetail& detail = LD::LOCDETS[row];
    switch (detail.parameter) {  // the teleporters' scripts
      case -519:
        return Place::IslandLanding;
      case -520:
        return Place::MountainTop;
      case -521:
      case -522:
        return Place::TeleporterRoom;
      default:
        break;
    }
    if (!IsExit(detail.type)) return Place::None;
    if (detail.parameter < 0) {
      engine::log::Warning(
          "Hint problem detected while hinting to action {}, most likely due to player having left the toy factory "
          "underground before solving the location, which should not happen (but does...)",
          step_);
    }
    return detail.parameter;
  }

  const Progress& p_;
  const int step_;
  const int hinttargetloc;
  std::array<bool, LOC::NUMLOCS> hintlocfree;
};

}  // namespace

void Hints::Init() {
  const Stage& stage = gc_.stage;
  spHintDir = CreateArrow(stage, stage.alHint);
  _locationHintActive = false;
  for (Sprite& ring : spHintTarget) {
    ring = stage.Create(stage.alHint,
                        {.texture = "game/HintTarget", .size = {256, 256}, .pivot = PIVOT_C, .shown = false});
  }
  spHintTarget[0]->Rotate(0, 360, 10, SAEB_INF);
  spHintTarget[1]->Rotate(360, 0, 10, SAEB_INF);
}

bool Hints::CanGive() const {
  return !gc_.IsInventoryItemSelected() && !gc_.gui.spBtnSkip->isEnabled() && !gc_.gui.spSkipMeter->isEnabled() &&
         gc_.progress.hintfull;
}

void Hints::Give() {
  const Progress& p = gc_.progress;
  const bool tutorial_leads = p.tutorialon && p.curtutmsg >= 0 && p.curtutmsg != kLessonHintButton;
  const bool given = !tutorial_leads && (p.curhos >= 0 ? gc_.hidden_objects.Hint() : HintStep());
  if (!given) gc_.notify._OnHintRequestFailed();
}

bool Hints::HintStep() {
  const std::optional<int> step = OpenStep(gc_.progress);
  if (!step) return false;
  return AC::ACTION[*step].location == gc_.progress.curloc ? MarkSpot(*step) : ShowWay(*step);
}

bool Hints::MarkSpot(int step) {
  const AC::WalkthroughStep what = WhatToDo(gc_, step);
  const bool on_board = what.kind == AC::StepKind::Minigame && what.item < 0;
  if (!on_board && what.detail < 0) return false;

  // An open closeup would cover a spot that lies outside it.
  if (what.closeup != gc_.progress.curclup) {
    if (gc_.closeup.RefusesToClose()) return false;
    gc_.closeup.CloseClUp();
    if (what.closeup >= 0) gc_.closeup.Open(what.closeup);
  }
  if (!on_board) {
    ShowTarget(what.closeup >= 0 ? gc_.closeup.DetailCentre(what.detail) : gc_.view.DetailCentre(what.detail),
               what.item);
    return true;
  }
  if (step == AC::AC_MG_002) gc_.messages.ShowMsg(30);
  ShowTarget(gc_.minigames.HintSpot(LOC::LOCMG[what.location]), Item::None);
  // The rings would be in the way of play.
  for (const Sprite& ring : spHintTarget) ring->Fade(0, 1, 1, SAEB_PINGPONG1);
  return true;
}

void Hints::ShowTarget(Vec2 spot, int item) {
  HideArrow();  // one marker at a time, or the interface would put the item's picture on the arrow
  marker_ = spot;
  for (const Sprite& ring : spHintTarget) {
    ring->StopFade();
    ring->SetPosVec(spot);
    ring->Enable();
  }
  gc_.sounds.Play(kHintSound);
  gc_.meters.SpendHint(HINTFILLSPEED[gc_.progress.difflevel]);
  gc_.notify._OnHintRequestSucceded(true, item);
}

bool Hints::ShowWay(int step) {
  HideArrow();
  const std::optional<int> exit = RouteSearch(gc_.progress, step).FirstExit(gc_.progress.curloc);
  if (!exit || gc_.closeup.RefusesToClose()) return false;
  gc_.closeup.CloseClUp();

  hintcurloc = AC::ACTION[step].location;
  _locationHintActive = true;
  if (*exit == RouteSearch::kBack) {
    gc_.notify._OnBackHintActivated();
  } else {
    // A teleporter is pointed at from below.
    const DetailType type = LD::LOCDETS[*exit].type;
    const int direction = IsExit(type) ? static_cast<int>(type) : 0;
    ShowArrow(direction, gc_.view.DetailCentre(*exit) + Vec2(0, IsExit(type) ? 0 : 50), -TUTARROWMOVEVEC[direction]);
    gc_.gui.spBtnHint->SetIndex(0);
  }
  gc_.notify._OnHintRequestSucceded(false, Item::None);
  return true;
}

void Hints::ShowArrow(int direction, Vec2 at, Vec2 swing) {
  marker_ = at;
  SwingArrow(spHintDir, direction, at, swing);
}

void Hints::HideArrow() {
  spHintDir->Disable();
  _locationHintActive = false;
}

void Hints::HideTarget() {
  for (const Sprite& ring : spHintTarget) ring->Disable();
}

}  // namespace game
