// The built-in main menu's screens, but for the list of players.
#include "game/menu/main_menu.h"

#include "engine/application.h"
#include "game/game_controller.h"
#include "media/textures_container.h"

namespace game {
namespace {

using media::SM;
using media::TexturesContainer;

constexpr int kMenuMusic = 0;
constexpr float kCardFade = 0.7f;
constexpr float kFirstHelpAfter = 240;
constexpr engine::Rect rcMvol{319, 427, 382, 32};
constexpr engine::Rect rcAvol{319, 517, 382, 32};
constexpr engine::Rect rcSvol{319, 607, 382, 32};

// The phases of MMSS_STARTGAME.
enum {
  // FM_MainMenu_StartGame leaves kDarkness through kCardGone to ShowOpeningCard. kDarkness,
  // kBeforeCard and kCardShown must stay consecutive, as only Wait moves from one to the next.
  kOffer,
  kChoose,
  kNewGame,
  kContinue,
  kConfirm,
  kDarkness = 10,
  kBeforeCard,
  kCardShown,
  kCardFading,
  kCardGone,
  kBegin,
};

}  // namespace

void MainMenu::InitMainMenu() {
  view_.Create(gc_);
  gc_.sounds.ChangeMusic(kMenuMusic);
  gc_.cursor.SetPointer(kCursorPlain);
  gc_.gs = GS_MAINMENU;
  gc_.mmss = MMSS_NORMAL;
}

void MainMenu::FreeMainMenu() {
  SM::ClearAlbums();
  view_.DestroyLabels();
  TexturesContainer::Purge();
  gc_.sounds.ChangeMusic(-1);
}

void MainMenu::FM_MainMenu() {
  gc_.view.ScrollFog();
  switch (gc_.mmss) {
    case MMSS_NORMAL:
      return FM_MainMenu_Normal();
    case MMSS_OPTIONS:
      return FM_MainMenu_Options();
    case MMSS_PLAYERS:
      return players_.FM_MainMenu_Players();
    case MMSS_STARTGAME:
      return FM_MainMenu_StartGame();
    case MMSS_CDL:
      return FM_MainMenu_CDL();
    case MMSS_CREDITS:
      return FM_MainMenu_Credits();
    case MMSS_EXIT:
      return FM_MainMenu_Exit();
  }
}

// Sets screen and phase together, so a screen doesn't begin with the phase of the last one. Phase
// 0 is where the options and level screens set themselves up.
void MainMenu::Open(MMSS screen, int first_phase) {
  gc_.mmss = screen;
  gc_.phase = first_phase;
  view_.glActPlrName.SetActive(screen == MMSS_NORMAL);
}

void MainMenu::FM_MainMenu_Normal() {
  const auto clicked =
      PollButtons(gc_, {view_.spMMPlay, view_.spMMOptions, view_.spMMbtnCredits, view_.spMMExit, view_.spMMIfThis});
  // An empty answer equals none of the sprites, so without a click nothing happens.
  if (clicked == view_.spMMPlay) {
    Open(MMSS_STARTGAME, kOffer);
  } else if (clicked == view_.spMMOptions) {
    Open(MMSS_OPTIONS);
  } else if (clicked == view_.spMMbtnCredits) {
    view_.alMMCredits->Enable();
    Open(MMSS_CREDITS);
  } else if (clicked == view_.spMMExit) {
    view_.alMMExit->Enable();
    Open(MMSS_EXIT);
  } else if (clicked == view_.spMMIfThis) {
    Open(MMSS_PLAYERS);
  }
}

void MainMenu::FM_MainMenu_Options() {
  // The sliders are created once, in phase 0, and last until the close button is clicked; Follow
  // and Close run only in between.
  if (gc_.phase == 0) {
    view_.alOpt->Enable();
    sliders_.Open(rcMvol, rcAvol, rcSvol);
    gc_.phase = 1;
    return;
  }
  view_.spMMFSOnOff->SetIndex(gc_.screen.windowed ? 1 : 0);
  if (!PollButtons(gc_, {view_.spMMClose})) return sliders_.Follow(VolumeSliders::Effects::PlaySampleAtRest);
  sliders_.Close();
  view_.alOpt->Disable();
  Open(MMSS_NORMAL);
}

void MainMenu::FM_MainMenu_StartGame() {
  switch (gc_.phase) {
    case kOffer:
      gc_.curmg = -1;
      view_.alStartGame->Disable();
      // Without valid progress there is no game to continue or overwrite, so the level is asked
      // for at once.
      if (!gc_.progress.valid) return Open(MMSS_CDL);
      Show({view_.spMMSGWin, view_.spMMLastGame, view_.spMMNewGame});
      gc_.phase = kChoose;
      return;
    case kChoose:
    case kConfirm:
      return ChooseGame();
    case kContinue:
      FreeMainMenu();
      return gc_.StartGame();
    case kNewGame:
      // The level screen has already written its choices to the progress, so this reset must leave
      // difflevel and the tutorial's fields alone.
      gc_.saves.ResetGameData();
      FreeMainMenu();
      gc_.cursor.SetPointer(kCursorBusy);
      gc_.phase = kDarkness;
      return;
    case kBegin:
      gc_.StartGame();
      // Follows StartGame so that nothing set there replaces it.
      gc_.progress.helptimer = kFirstHelpAfter;
      gc_.dosave = true;
      return;
    default:
      return ShowOpeningCard();
  }
}

// Handles the offer and the confirmation alike: the clicked button decides, not the phase. A
// confirmed new game goes on to the level screen, which returns to MMSS_STARTGAME at kNewGame.
void MainMenu::ChooseGame() {
  const auto clicked = PollButtons(gc_, {view_.spMMLastGame, view_.spMMNewGame, view_.spMMNGYes, view_.spMMNGNo});
  if (!clicked) return;
  // Hides the panels of both steps, so that Show enables just what the next one needs.
  view_.alStartGame->Disable();
  if (clicked == view_.spMMLastGame) {
    gc_.phase = kContinue;
  } else if (clicked == view_.spMMNewGame) {
    Show({view_.spMMNGWin, view_.spMMNGYes, view_.spMMNGNo});
    gc_.phase = kConfirm;
  } else if (clicked == view_.spMMNGYes) {
    view_.alMM->Disable();
    Open(MMSS_CDL);
  } else {
    Show({view_.spMMSGWin, view_.spMMLastGame, view_.spMMNewGame});
    gc_.phase = kChoose;
  }
}

void MainMenu::ShowOpeningCard() {
  Sprite& card = view_.spMMBG;
  // A click skips the card, even in kBeforeCard when there is none yet, as kCardGone doesn't use
  // the card's handle. During the fade out a click does nothing.
  if (gc_.pointer.lmbpressed && (gc_.phase == kBeforeCard || gc_.phase == kCardShown)) {
    gc_.phase = kCardGone;
    return;
  }
  switch (gc_.phase) {
    case kDarkness:
      return gc_.Wait(1);
    case kBeforeCard:
      if (!gc_.WaitIsOver()) return;
      card = gc_.stage.Create(view_.alMM, {"game/Earlier", {SCRW, SCRH}});
      card->Fade(0, 1, kCardFade);
      // The 3 seconds include the fade in, leaving about 2.3 at full strength.
      return gc_.Wait(3);
    case kCardShown:
      if (!gc_.WaitIsOver()) return;
      card->Fade(1, 0, kCardFade, SAEB_DISABLE);
      gc_.phase = kCardFading;
      return;
    case kCardFading:
      if (!card->m_Fading) gc_.phase = kCardGone;
      return;
    default:
      // Also reached by a click, so the card may still be showing or fading in; clearing the album
      // removes it.
      view_.alMM->Clear();
      TexturesContainer::Purge();
      gc_.progress.curloc = 0;
      gc_.phase = kBegin;
  }
}

void MainMenu::FM_MainMenu_CDL() {
  enum { kShow, kChooseLevel, kChosen };
  if (gc_.phase == kShow) {
    view_.alCDL->Enable();
    gc_.phase = kChooseLevel;
    return;
  }
  // Runs on the call after the click and enters MMSS_STARTGAME at kNewGame, past the offer.
  if (gc_.phase == kChosen) {
    view_.alCDL->Disable();
    return Open(MMSS_STARTGAME, kNewGame);
  }
  const auto clicked = PollButtons(gc_, {view_.spMMCDLbtnCasual, view_.spMMCDLbtnExpert, view_.spMMCDLbtnHardcore});
  if (!clicked) return;
  const bool casual = clicked == view_.spMMCDLbtnCasual;
  const bool hardcore = clicked == view_.spMMCDLbtnHardcore;
  Progress& progress = gc_.progress;
  // Casual is 0, expert 1 and hardcore 2; DoTwinkleHS works on 0 alone.
  progress.difflevel = casual ? 0 : hardcore ? 2 : 1;
  progress.showhosparticles = !hardcore;
  progress.tutorialon = casual;
  if (casual) progress.tutphase = kLessonWalk;
  progress.curtutmsg = -1;
  gc_.phase = kChosen;
}

// FM_MainMenu_Normal enabled the album before switching here, so this screen has no setup phase.
void MainMenu::FM_MainMenu_Credits() {
  if (!PollButtons(gc_, {view_.spMMCredClose})) return;
  view_.alMMCredits->Disable();
  Open(MMSS_NORMAL);
}

void MainMenu::FM_MainMenu_Exit() {
  const auto clicked = PollButtons(gc_, {view_.spMMExitYes, view_.spMMExitNo});
  if (clicked == view_.spMMExitYes) {
    engine::Application::Current().Quit();
  } else if (clicked) {
    view_.alMMExit->Disable();
    Open(MMSS_NORMAL);
  }
}

}  // namespace game
