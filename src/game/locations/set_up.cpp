// Changing place: taking the view down, and building the next one over several frames behind the black sprite.
#include <algorithm>

#include "engine/log.h"
#include "engine/scenes.h"
#include "game/game_controller.h"
#include "game/locations/secret_book.h"
#include "media/textures_container.h"
#include "world/places.h"

namespace game {
namespace {

using namespace world;

// Takes the old place down in one go, then builds the next one a phase per frame. GoTo stores
// where to go and what to do there, InitLoc frees the old view and enters SS_INITLOC, and
// FM_Playing_InitLoc steps through announcing, building, setting the mood, waiting for videos and
// fading in. HandOver ends the chain by entering the state that GoTo stored, unless a
// hidden-object scene or a mini-game claims the arrival.
constexpr float kFadeInTime = 0.3f;

// Must run before the LOC tables are read, since they are indexed by curloc without a check.
void RepairLocation(Progress& p) {
  if (p.curloc >= 0) return;
  if (p.seenfactory) {
    p.curloc = Place::FactoryYard;
    engine::log::Warning("Detected problem with curloc variable < 0! Setting it to 6 (factory infront)");
  } else {
    p.curloc = Place::HotelFront;
    engine::log::Warning("Detected problem with curloc variable < 0! Setting it to 0 (hotel infront)");
  }
}

// The interface answers the event by loading the place's scene, whose pictures the next frame needs.
void Announce(GameController& gc) {
  Progress& p = gc.progress;
  // A fade still running could end by disabling the sprite, which has to cover the whole build.
  gc.stage.spBlack->StopFade();
  gc.stage.spBlack->Enable();
  if (p.curhos >= 0) {
    gc.notify._OnSwitchToHiddenObjectLocation(p.curhos);
  } else {
    p.locvisited[p.curloc] = true;
    gc.notify._OnSwitchToRegularLocation(p.curloc);
  }
}

void BuildLocation(GameController& gc) {
  const Progress& p = gc.progress;
  gc.view.Build();
  gc.gui.spBtnSkip->Disable();
  gc.gui.spSkipMeter->Disable();
  // Inside a mini-game curmg stays as it is, matching InitLoc, which frees nothing then. Otherwise
  // Setup runs only while mg_set is false, and Init at every arrival.
  if (!p.inminigame) {
    gc.curmg = LOC::LOCMG[p.curloc];
    if (gc.curmg >= 0) {
      if (!p.mg_set[gc.curmg]) gc.minigames.MiniGame_Setup(gc.curmg);
      gc.minigames.MiniGame_Init(gc.curmg);
    }
  }
  gc.gui.spBtnBack->SetShown(LOC::LOCBACK[p.curloc] >= 0);
  gc.gui.spHOSpane->Disable();
}

// In these two places the ambience that the player arrived with plays on; the dynamo is silent without its fuse.
bool KeepsAmbience(const Progress& p) {
  return (p.curloc == Place::Nursery && !p.ldetshow[76]) || (p.curloc == Place::DynamoRoom && !p.limgshow[15]);
}

void SetMood(GameController& gc) {
  Progress& p = gc.progress;
  gc.gui.spBtnHint->SetShown(p.hintfull);
  gc.dt = 0;  // building took time that is not the player's
  gc.meters.UpdateHint();
  gc.hints.HideArrow();
  gc.hints.HideTarget();

  gc.sounds.ChangeMusic(LOC::LOCMUSIC[p.curloc]);
  if (!KeepsAmbience(p)) gc.sounds.ChangeAmbience(LOC::LOCAMBIENT[p.curloc]);

  // Moving passed_ride from 0 to 1 makes this happen once.
  if (p.curloc == Place::Fairground && p.locvisited[Place::GhostTrainWorks] && p.passed_ride == 0) {
    p.passed_ride = 1;
    gc.notify._UnlockAchievement("_attraction_04");
  }
  // InitLoc has destroyed the journal's sprites, so they are made anew at each visit; a negative
  // page means that there is none to open.
  if (p.curloc == Place::ReadingDesk && p.secretbookpage >= 0) OpenSecretBook(gc.stage, p);
  if (p.curloc == Place::GhostCrypt) p.ldetshow[67] = false;  // the sword, until the ghost raises it
}

// Runs at every arrival outside hidden-object scenes, so each case must bear repeating.
void ApplyArrival(GameController& gc) {
  Progress& p = gc.progress;
  switch (p.curloc) {
    case Place::HotelCorridor:  // the concierge leaves his desk once Nell has gone upstairs
      p.limgshow[36] = p.lanimshow[2] = false;
      break;
    case Place::FactoryYard:
      p.actiondone[AC::AC_ENTER_006] = true;
      gc.inventory.RemoveInvObj(Item::FairTicket);
      break;
    case Place::Workshop:  // while it is dark, that is remarked on at every visit
      if (p.limgshow[18]) gc.darkcomment = false;
      break;
    case Place::GateLock:
      gc.placingphoto = false;
      break;
    case Place::DressingRoom:
      gc.inventory.RemoveInvObj(Item::BackstagePass);
      break;
    default:
      break;
  }
}

void HandOver(GameController& gc) {
  Progress& p = gc.progress;
  gc.stage.spBlack->Disable();
  gc.sparkles.Reveal();
  gc.pointer.ForgetClicks();
  gc.inventory.DropInvObj();
  gc.inventory.msovioold = -1;
  gc.loop.ForgetHover();
  gc.ghost_train.Restart();
  p.loctimer = gc.skipping ? 10 : 0;  // long enough for every arrival event
  gc.tutorial.Resume();
  if (p.curclup >= 0) gc.closeup.OpenClUp();

  if (p.curhos >= 0) {
    gc.cursor.SetPointer(kCursorBusy);
    gc.Enter(SS_INITHOS, HiddenObjectScene::kStart);
    return;
  }
  ApplyArrival(gc);
  // The mini-game takes the phase given to GoTo but not the state: nextss is ignored here.
  if (p.inminigame) {
    gc.Enter(SS_MINIGAME, gc.nextphase);
    return;
  }
  gc.twinkles.Restart();
  gc.dosave = true;
  gc.Enter(gc.nextss, gc.nextphase);
}

}  // namespace

void GameController::GoTo(int location, SS then, int then_phase) {
  progress.curloc = location;
  nextss = then;
  nextphase = then_phase;
  InitLoc();
}

void GameController::InitLoc() {
  // A replay covers one place: the first call turns kReplayStarting into kReplayEntered, and the
  // next change of place ends up here and leaves for the menu.
  if (saves.extrasMode == kReplayEntered) {
    engine::Scenes::MoveToActiveScene(object());
    engine::Scenes::Load("ExtrasMenu");
    return;
  }
  if (saves.extrasMode == kReplayStarting) saves.extrasMode = kReplayEntered;
  RepairLocation(progress);

  view.Free();
  hidden_objects.Free();
  if (!progress.inminigame && curmg >= 0) minigames.MiniGame_Free(curmg);
  for (const Sprite& sprite : {stage.spSpecial0, stage.spSpecial1, stage.spSpecial2, stage.spSpecial3}) {
    media::SM::DestroySprite(sprite);
  }
  twinkles.Hide();
  stage.alHelp->Disable();
  messages.ClearMsg();
  tutorial.Suspend();
  inventory.UpdateInvBar();
  media::TexturesContainer::Purge();
  // A leftover entry that still holds a sprite would keep kWaitForVideos waiting.
  VideosPreparing.clear();
  sparkles.Stop();

  gs = GS_PLAYING;
  Enter(SS_INITLOC);
  notify._OnLocationInitialised();
}

void GameController::FM_Playing_InitLoc() {
  enum { kAnnounce = 0, kBuildLocation = 1, kBuildScene = 20, kSetMood = 30, kWaitForVideos = 50, kFadeIn = 51 };
  switch (phase) {
    case kAnnounce:
      phase = progress.curhos >= 0 ? kBuildScene : kBuildLocation;
      Announce(*this);
      break;
    case kBuildLocation:
      phase = kSetMood;
      BuildLocation(*this);
      break;
    case kBuildScene:
      phase = kSetMood;
      hidden_objects.Build();
      break;
    case kSetMood:
      phase = kWaitForVideos;
      SetMood(*this);
      break;
    case kWaitForVideos:
      // An empty list passes at once; otherwise the phase repeats until each handle in it has
      // become empty.
      if (std::ranges::any_of(VideosPreparing, [](const Sprite& video) { return static_cast<bool>(video); })) break;
      // When skipping, no fade starts, so the next frame goes straight to HandOver, which disables
      // the black sprite itself.
      if (!skipping) stage.spBlack->Fade(1, 0, kFadeInTime, SAEB_DISABLE);
      phase = kFadeIn;
      break;
    default:
      if (!stage.spBlack->m_Fading) HandOver(*this);
  }
}

}  // namespace game
