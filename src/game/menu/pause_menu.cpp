// The built-in pause menu and its options page.
#include "game/menu/pause_menu.h"

#include "game/game_controller.h"
#include "media/sound_controller.h"

namespace game {
namespace {

// Runs the pause menu and its options page as two state machines that share the controller's phase
// and move on a step at a time as their handlers are called. Open sets the close-up and the
// tutorial aside and fades the menu in, and Choose then waits for a button. Continuing fades the
// menu out, and Resume brings back what Open set aside. The options page returns straight to the
// choice, while leaving for the main menu saves first and then exits the game.
enum { kOpen, kAppears, kChoose, kClose, kDisappears, kSave = 10, kLeave };

constexpr float kFade = 0.15f;
// Scales the fade of spBlack: while the menu's sprites go from 0 to 1, it goes from 0 to 0.58, so
// the scene behind is darkened but not blacked out.
constexpr float kDimmed = 0.58f;
constexpr float kHush = 0.5f;
constexpr int kLoopingEffect = 28;
constexpr engine::Rect rcIGOMvol{321, 179, 382, 32};
constexpr engine::Rect rcIGOAvol{321, 269, 382, 32};
constexpr engine::Rect rcIGOSvol{321, 359, 382, 32};

}  // namespace

void PauseMenu::Init() {
  const Stage& stage = gc_.stage;
  spGPBG = stage.Create(stage.alGP, {"menu/GPBG", {512, 440}, {256, 80}});
  spGP_cont = stage.Create(stage.alGP, {"menu/GP_cont", {358, 64}, {327, 161}});
  spGP_opt = stage.Create(stage.alGP, {"menu/GP_opt", {358, 64}, {327, 272}});
  spGP_mmsave = stage.Create(stage.alGP, {"menu/GP_mmsave", {358, 64}, {327, 375}});
  stage.alGP->Disable();

  spIGOBG = stage.Create(stage.alIGO, {"menu/IGOBG", {512, 440}, {256, 80}});
  spIGOBack = stage.Create(stage.alIGO, {"menu/IGOback", {135, 40}, {444, 452}});
  spFS = stage.Create(stage.alIGO, {"menu/btnFS", {256, 40}, {381, 406}});
  spFSOnOff = stage.Create(stage.alIGO, {"menu/FSOnOff", {189, 29}, {428, 411}});
  spFSOnOff->SetIndex(gc_.screen.windowed ? 1 : 0);
  stage.alIGO->Disable();
}

void PauseMenu::FM_Playing_GP() {
  switch (gc_.phase) {
    case kOpen:
      return Open();
    case kAppears:
      if (!gc_.stage.alGP->HasFadingSprites()) gc_.phase = kChoose;
      return;
    case kChoose:
      return Choose();
    case kClose:
      // The menu's sprites only stop at the end of the fade, since Resume disables their album.
      // spBlack is not in that loop and has to disable itself.
      Fade(1, 0, SAEB_STOP, SAEB_DISABLE);
      gc_.phase = kDisappears;
      return;
    case kDisappears:
      if (!gc_.stage.alGP->HasFadingSprites()) Resume();
      return;
    case kSave:
      // The save runs one call after Choose has enabled spSaving, which leaves time for the sign
      // to be drawn before the file is written.
      gc_.progress.valid = true;
      gc_.saves.SaveToFile();
      gc_.phase = kLeave;
      return;
    default:
      gc_.stage.spSaving->Disable();
      gc_.ExitGame();
  }
}

void PauseMenu::Open() {
  // Read before Suspend, so that it tells whether the panel was showing when the menu opened.
  // Resume needs the answer.
  tmsgenabled = gc_.tutorial.spTMSGBG->isEnabled();
  gc_.tutorial.Suspend();
  // The close-up's number is kept across CloseClUp and put back, because Resume reopens a close-up
  // only if curclup is 0 or more.
  const int tempclup = gc_.progress.curclup;
  gc_.closeup.CloseClUp();
  gc_.progress.curclup = tempclup;

  gc_.stage.alGP->Enable();
  // Clears the highlight that the last clicked button may still carry from an earlier visit.
  for (const Sprite& button : {spGP_cont, spGP_opt, spGP_mmsave}) button->SetIndex(0);
  gc_.stage.spBlack->Enable();
  Fade(0, 1, SAEB_RESET, SAEB_STOP);
  gc_.phase = kAppears;
}

void PauseMenu::Choose() {
  const auto clicked = PollButtons(gc_, {spGP_cont, spGP_opt, spGP_mmsave});
  if (!clicked) return;
  if (clicked == spGP_cont) {
    gc_.phase = kClose;
    return;
  }
  // Reached only for the options and for leaving. Continuing returns earlier and keeps the album
  // enabled, because its sprites still have to fade out.
  gc_.stage.alGP->Disable();
  if (clicked == spGP_opt) return gc_.Enter(SS_IGO);

  Sounds& sounds = gc_.sounds;
  sounds.sfx->Close(kLoopingEffect);
  gc_.messages.ClearMsg();
  sounds.mus->Fade(sounds.curmusic, sounds.musvol, 0, kHush, true);
  sounds.amb->Fade(sounds.curambient, sounds.ambvol, 0, kHush, true);
  sounds.ForgetTracks();  // or the menu's music would start their fade afresh
  gc_.stage.spSaving->Enable();
  gc_.phase = kSave;
}

void PauseMenu::Resume() {
  gc_.stage.alGP->Disable();
  if (gc_.progress.curtutmsg >= 0 && tmsgenabled) gc_.tutorial.ShowTutorialMsg(gc_.progress.curtutmsg);
  if (gc_.progress.curclup >= 0) gc_.closeup.OpenClUp();
  gc_.ss = SS_NORMAL;
}

void PauseMenu::Fade(float from, float to, media::SAEB menu_end, media::SAEB black_end) {
  for (const Sprite& sprite : {spGPBG, spGP_cont, spGP_opt, spGP_mmsave}) sprite->Fade(from, to, kFade, menu_end);
  gc_.stage.spBlack->Fade(from * kDimmed, to * kDimmed, kFade, black_end);
}

void PauseMenu::FM_Playing_IGO() {
  if (gc_.phase == 0) {
    gc_.stage.alIGO->Enable();
    sliders_.Open(rcIGOMvol, rcIGOAvol, rcIGOSvol);
    // Set again at each opening, because the window mode may have changed since Init.
    spFSOnOff->SetIndex(gc_.screen.windowed ? 1 : 0);
    gc_.phase = 1;
    return;
  }
  const bool on_back = gc_.pointer.MPointerInSprite(spIGOBack);
  spIGOBack->SetIndex(on_back ? 1 : 0);
  if (!on_back || !gc_.pointer.lmbpressed) return sliders_.Follow(VolumeSliders::Effects::FollowAtOnce);
  sliders_.Close();
  gc_.stage.alIGO->Disable();
  gc_.stage.alGP->Enable();
  // Enters at kChoose and not at kOpen: a second Open would read tmsgenabled again after the
  // tutorial was suspended, and Resume would lose the panel.
  gc_.Enter(SS_GP, kChoose);
}

}  // namespace game
