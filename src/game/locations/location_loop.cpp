// One frame of looking around: saving, events, the cursor's shape, the interface's requests and the click.
#include "game/locations/location_loop.h"

#include <algorithm>
#include <utility>

#include "game/game_controller.h"
#include "game/locations/interactions.h"

namespace game {
namespace {

using world::DetailType;
using world::Item;

// In the units of `dt`, which `loctimer` adds up.
constexpr float kFirstRingDelay = 2;
constexpr int kGalleryCounter = 146;  // names a script that does not exist

// With an item held, only the types that UseHeldItem acts on keep a special cursor: Closeup, Talk,
// Look and Target. The two functions must change together.
int CursorOver(DetailType type, bool holding) {
  switch (type) {
    case DetailType::None:
      return kCursorPlain;
    case DetailType::Look:
    case DetailType::Target:
      return kCursorLook;
    case DetailType::Closeup:
      return kCursorCloseup;
    case DetailType::Talk:
      return holding ? kCursorLook : kCursorTalk;
    case DetailType::Scene:
      return holding ? kCursorPlain : kCursorScene;
    case DetailType::Take:
      return holding ? kCursorPlain : kCursorTake;
    default:
      // The type's value is the offset from kCursorExit, so the exit cursors must stand in the
      // same order as the exit types.
      return holding ? kCursorPlain : kCursorExit + static_cast<int>(type);
  }
}

// True when the story, not the player, has this frame.
bool RunStoryEvents(GameController& gc) {
  Progress& p = gc.progress;
  // Holds back the rest of the frame until the first call. The flag is cleared before the ring, so
  // this happens once.
  if (p.gamestart) {
    gc.cursor.SetPointer(kCursorBusy);
    if (p.loctimer >= kFirstRingDelay) {
      p.gamestart = false;
      gc.phone.Ring(0);
    }
    return true;
  }
  if (RunArrivalEvents(gc)) return true;
  // Having both items is itself the trigger; no flag records it.
  if (!gc.HasInventoryItem(Item::AirRifle) || !gc.HasInventoryItem(Item::SleepDart)) return false;
  gc.StartAction(cue::kRifleIsLoaded);
  return true;
}

// The location stays the same. `curhos` is set first so that it already names the scene when GoTo
// runs.
void EnterScene(GameController& gc, int scene) {
  gc.progress.curhos = scene;
  gc.cursor.SetPointer(kCursorBusy);
  // Only two scenes open with a sound.
  if (scene == 0) gc.sounds.Play(84);
  if (scene == 5) gc.sounds.Play(85);
  gc.GoTo(gc.progress.curloc);
}

}  // namespace

// The order is one of priority: minigame, story, collection, solver, back button, click. Each may
// end the frame and keep the later ones from seeing the same input.
void LocationLoop::FM_Playing_Normal() {
  Progress& p = gc_.progress;
  gc_.saves.RememberRest();
  gc_.meters.UpdateHint();
  if (gc_.pointer.lmbpressed && p.tutorialon && gc_.tutorial.PanelShows(kLessonMinigame))
    gc_.tutorial.Advance(kLessonMinigame, -1);
  // A held item bypasses the minigame, so that it can be used on a spot. When the minigame takes
  // the frame, saving and `loctimer` wait too.
  if (gc_.curmg >= 0 && !gc_.IsInventoryItemSelected() && gc_.minigames.MiniGame_Update(gc_.curmg)) {
    ForgetHover();
    return;
  }
  gc_.cursor.SetPointer(kCursorPlain);
  // The exchange makes a request save once. `valid` is set beforehand so that it is part of what
  // is saved.
  if (std::exchange(gc_.dosave, false)) {
    p.valid = true;
    gc_.saves.SaveGame(gc_.saves.actplr);
  }
  p.loctimer += gc_.dt;
  if (RunStoryEvents(gc_)) return;

  gc_.ghost_train.DoTunnelOfFear();
  if (p.curhos >= 0) {
    gc_.hidden_objects.DoHOCollection();
    if (gc_.ss != SS_NORMAL) return;  // that was the last object
  } else {
    gc_.twinkles.DoTwinkleHS();
  }
  gc_.inventory.FollowPointer();
  gc_.tutorial.WatchHand();
  gc_.skipping = false;
  if (gc_.solver.Update()) return;

  Hover();
  if (!ServeBack()) ServeClick();
}

void LocationLoop::Hover() {
  const auto take = [&](const auto& table, int row) {
    actype = row < 0 ? DetailType::None : table[row].type;
    gc_.acparam = row < 0 ? -1 : table[row].parameter;
    return row;
  };
  // UseHeldItem and ClickDetail act on what this frame's hover finds, so the last result is
  // dropped first.
  ForgetHover();
  if (gc_.IsCloseupActive()) {
    msovcd = take(world::CD::CLUPDETS, gc_.closeup.DetailUnderPointer());
  } else {
    msovld = take(world::LD::LOCDETS, gc_.view.DetailUnderPointer());  // a hidden-object scene has none
  }
  gc_.cursor.SetPointer(CursorOver(actype, gc_.IsInventoryItemSelected()));
  if (!gc_.IsHogSceneActive() && !gc_.minigames.ShowingMGHelp()) gc_.inventory.HoverBar();
}

bool LocationLoop::ServeBack() {
  // Taken before the refusals below, so a request made during a collection, in a closeup or with
  // an item held is dropped, not postponed.
  const bool requested = std::exchange(gc_.requests.apiRequestBackButton, false);
  if (gc_.hidden_objects.collectinghobjects || gc_.IsCloseupActive() || gc_.IsInventoryItemSelected()) return false;
  const bool on_button = gc_.pointer.MPointerInSprite(gc_.gui.spBtnBack);
  if (on_button) gc_.cursor.SetPointer(kCursorBack);
  if (!requested && !(on_button && gc_.pointer.lmbpressed)) return false;

  if (gc_.IsHogSceneActive()) {
    gc_.cursor.SetPointer(kCursorBusy);
    gc_.Enter(SS_INITHOS, HiddenObjectScene::kLeave);
  } else {
    WalkBack(gc_);
  }
  return true;
}

void LocationLoop::ServeClick() {
  Requests& requests = gc_.requests;
  Pointer& pointer = gc_.pointer;
  // The exchange comes first in the condition, so the request is cleared even when no closeup is
  // open.
  const bool close = std::exchange(requests.apiRequestCloseCloseup, false) && gc_.IsCloseupActive();
  // A skip that comes after its scene has ended would count as a click in every frame.
  requests.apiRequestSkipHog &= gc_.IsHogSceneActive();
  // A request that cannot be met yet is left standing and tried again in later frames.
  if (requests.apiRequestHint && gc_.hints.CanGive()) return gc_.hints.Give();

  if (!pointer.lmbpressed && !close && !requests.apiRequestSkipHog) {
    if (pointer.rmbpressed) gc_.inventory.DropInvObj();
    return;
  }
  if (close) {  // it counts as a click beside the panel, wherever the pointer rests
    pointer.mpointer = Vec2(-1);
    actype = DetailType::None;
  }

  // The order matters: a held item comes before everything, and a skip must reach Click() even
  // with the pointer off the picture.
  if (gc_.IsInventoryItemSelected()) {
    UseHeldItem();
  } else if (!rcLocPic.Contains(pointer.mpointer) && !close && !requests.apiRequestSkipHog) {
    if (gc_.tutorial.PanelShows(kLessonRiddles)) gc_.tutorial.ClearTMsg();
  } else if (gc_.IsHogSceneActive()) {
    gc_.hidden_objects.Click();
  } else if (actype != DetailType::None) {
    ClickDetail();
  } else if (gc_.IsCloseupActive() && !gc_.closeup.rcClUpBG.Contains(pointer.mpointer) &&
             !gc_.closeup.RefusesToClose()) {
    gc_.closeup.CloseClUp();
  }
}

void LocationLoop::UseHeldItem() {
  if (actype == DetailType::Closeup) return gc_.closeup.Open(gc_.acparam);
  if (actype != DetailType::Talk && actype != DetailType::Look && actype != DetailType::Target) return;

  int item = gc_.inventory.HeldItem();
  const auto& pages = gc_.progress.newsinhand;
  // The first page in hand stands for the held newspaper: if pages 2 and 4 are marked, the item
  // becomes `Clipping1` + 2, which CheckForAction can turn back into 2.
  if (const auto page = std::ranges::find(pages, true); _IsInventoryItemNewspaper(item) && page != pages.end()) {
    item = Item::Clipping1 + static_cast<int>(page - pages.begin());
  }
  if (CheckForAction(gc_, item, gc_.IsCloseupActive() ? msovcd : msovld)) return;
  gc_.inventory.DropInvObj();
  gc_.messages.ShowWrongUse();
}

void LocationLoop::ClickDetail() {
  switch (actype) {
    case DetailType::Scene:
      return EnterScene(gc_, gc_.acparam);
    case DetailType::Talk:
      return HandleConversation(gc_, gc_.acparam);
    case DetailType::Look:
      gc_.stage.alHelp->Disable();
      return ExamineObject(gc_);
    case DetailType::Target:
      // A target answers only to a held item.
      return;
    case DetailType::Take:
      if (msovld == kGalleryCounter) return;
      gc_.cursor.SetPointer(kCursorBusy);
      return gc_.Award(gc_.acparam);
    case DetailType::Closeup:
      return gc_.closeup.Open(gc_.acparam);
    default:
      return WalkThroughExit(gc_);
  }
}

}  // namespace game
