// The controller's life and its frame: creation, start-up, and the dispatch on the states.
#include "game/game_controller.h"

#include "bridge/global.h"
#include "bridge/input_wrapper.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/binder.h"
#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "game/scripts/story.h"
#include "media/localization_wrapper.h"
#include "media/textures_container.h"
#include "save/player_prefs_x.h"

namespace game {
namespace {

using bridge::Global;
using bridge::InputWrapper;
using engine::Key;

// Runs the game as a state machine that is stepped once a frame. OnCreate sets up what outlives a
// single game; StartGame then readies the parts through InitGame and has InitLoc build the
// location. Update dispatches on `gs`, FM_Playing on `ss`, and a handler with several steps on
// `phase`. The handlers share `gptimer` for their waits and `acparam` and `action` for what they
// work on, and the small methods at the end set these together with the state.
constexpr int kLeastShaderLevel = 20;
constexpr float kFastTime = 7;

world::Outlines LoadOutlines() {
  // A text that cannot be loaded is read as an empty one, so start-up goes on without it.
  const auto text = [](std::string_view name) { return engine::Resources::LoadText(name).value_or(""); };
  return world::ReadOutlines(text("world/outlines"), text("world/pieces"));
}

}  // namespace

void GameController::Bind(engine::Binder& bind) {
  bind.Field("refspriteUL", stage.refspriteUL);
  bind.Field("refspriteC", stage.refspriteC);
  bind.Field("refvsprite", stage.refvsprite);
  bind.Field("refguilabel", gui.refguilabel);
  bind.Field("refhslider", gui.refhslider);
  bind.Field("refpntf", gui.refpntf);
  bind.Field("refsndctrl_sfx", sounds.refsndctrl_sfx);
  bind.Field("refsndctrl_amb", sounds.refsndctrl_amb);
  bind.Field("refsndctrl_mus", sounds.refsndctrl_mus);
  bind.Field("reftwinkleparticles", hidden_objects.reftwinkleparticles);
  bind.Field("refcollecthoparticles", hidden_objects.refcollecthoparticles);
  bind.Field("cammain", screen.cammain);
  bind.Field("emptyCursor", cursor.emptyCursor);
  bind.Field("sfxAudioMixerGroup", sfxAudioMixerGroup);
  bind.Field("apiPlaySubtitledVideos", apiPlaySubtitledVideos);
  bind.Field("cheats", cheats);
}

void GameController::OnCreate() {
  _instance = this;
  save::PlayerPrefsX::Init();
  engine::Scenes::KeepAcrossLoads(object());
  // The sprite manager reaches the frame time and the mixer group through this host, so it is set
  // before the cursor makes its sprites.
  media::SM::GC() = this;
  saves.LoadSettings();
  outlines = LoadOutlines();
  inventory.ReadTitles();
  sounds.CreateChannels();
  cursor.Create();
  sparkles.Find();
  // This replaces GS_ADAPTING, so the screen is not measured and FM_Start is not reached. A level
  // of exactly 20 passes.
  if (engine::Application::Current().platform().ShaderLevel() < kLeastShaderLevel) gs = GS_VIDEOERROR;
}

// The menus that follow need the system's cursor, and time at its usual pace.
void GameController::OnDestroy() {
  cursor.Release();
  engine::Clock::SetTimeScale(1);
}

void GameController::Update() {
  // A paused frame also leaves the requests and the time scale as they are; OnGui still draws the
  // cursor.
  if (gamepaused) return;
  notify.Poll();
  if (gs == GS_ADAPTING) {
    screen.Adapting();
  } else {
    // The time and the pointer are brought up to date first, since the handlers below work with
    // both.
    dt = engine::Clock::Delta();
    pointer.Update();
    cursor.FollowPointer();
    RunState();
  }
  // A handler may have ended this component, and then nothing more of it may be touched.
  if (!alive()) return;

  Global::Update();
  UpdateDebugFeatures();
  if (const float scale = GetTimeScale(); scale != engine::Clock::TimeScale()) engine::Clock::SetTimeScale(scale);
  // The handlers have had their turn in RunState, so a request that is still set found no taker.
  if (requests.apiRequestSkipMinigame) {
    engine::log::Info("Minigame Skip request failed.");
    requests.apiRequestSkipMinigame = false;
  }
}

void GameController::OnGui() { cursor.Draw(); }

void GameController::RunState() {
  switch (gs) {
    case GS_START:
      return FM_Start();
    case GS_MAINMENU:
      return main_menu.FM_MainMenu();
    case GS_PLAYING:
      return FM_Playing();
    case GS_VIDEOERROR:
      return FM_VideoError();
    default:
      return;
  }
}

void GameController::FM_Start() {
  saves.LoadAtStart();
  StartGame();
}

void GameController::StartGame() {
  gptimer = 2;
  InitGame();
  // Set before InitLoc, because play goes on in this state once the location is built.
  nextss = SS_NORMAL;
  InitLoc();
}

void GameController::ExitGame() {
  // The old game goes first, as clearing the albums afterwards could take the menu's new sprites
  // with it.
  FreeGame();
  main_menu.InitMainMenu();
}

void GameController::InitGame() {
  stage.Init();
  // The gui must be ready before the inventory, whose Init makes its title labels through it.
  gui.Init();
  inventory.Init();
  twinkles.Init();
  tutorial.Init();
  hints.Init();
  pause_menu.Init();
  // Code that reads `dt` during the set-up then counts no time from the frame before.
  dt = 0;
  meters.UpdateHint();
  messages.curmsg = -1;
  sounds.ForgetTracks();
  skipping = false;
}

void GameController::FreeGame() {
  sparkles.Stop();
  media::SM::ClearAlbums();
  if (curmg >= 0) minigames.MiniGame_Free(curmg);
  inventory.Free();
  hidden_objects.Free();
  gui.Free();
  // Textures go last, after the albums and the parts that show them.
  media::TexturesContainer::Purge();
}

void GameController::FM_Playing() {
  view.ScrollFog();
  switch (ss) {
    case SS_NORMAL:
      loop.FM_Playing_Normal();
      break;
    case SS_INITLOC:
      FM_Playing_InitLoc();
      break;
    case SS_ACTION:
      FM_Playing_Action();
      break;
    case SS_TAKEOBJECT:
      taking.FM_Playing_TakeObject();
      break;
    case SS_INITHOS:
      hidden_objects.FM_Playing_InitHos();
      break;
    case SS_HOSSCALE:
      hidden_objects.FM_Playing_HOSScale();
      break;
    case SS_SMS:
      phone.FM_Playing_SMS();
      break;
    case SS_TUTORIAL:
      tutorial.FM_Playing_Tutorial();
      break;
    case SS_MINIGAME:
      minigames.FM_Playing_MiniGame();
      break;
    case SS_GP:
      pause_menu.FM_Playing_GP();
      break;
    case SS_IGO:
      pause_menu.FM_Playing_IGO();
      break;
  }
  // These run after the handler in each state of play, so location animations and videos go on
  // during sequences and menus.
  view.DoLocAnims();
  view.DoLocVids();
  messages.UpdateMsg();
}

void GameController::FM_Playing_Action() {
  meters.UpdateHint();
  cursor.SetPointer(kCursorBusy);
  loop.ForgetHover();
  hints.HideTarget();
  // Set on each frame of the sequence but acted on in the next SS_NORMAL frame, so the progress is
  // written once the sequence is over.
  dosave = true;
  if (!RunAction(*this)) {
    engine::log::Warning("There is no scripted action {}", action);
    // Without this the machine would come back to the unknown number on each frame.
    ss = SS_NORMAL;
  }
}

void GameController::FM_VideoError() {
  enum { kExplain, kWaitForKey, kQuit = 10 };
  switch (phase) {
    case kExplain: {
      const auto text = media::LocalizationWrapper::GetText("msg667");
      // Without a text there is nothing to wait for: this frame sets the phase to 10, and the next
      // one quits through the default case.
      phase = text ? kWaitForKey : kQuit;
      if (!text) break;
      constexpr Vec2 kSize(500, 300);
      // Centres the box in screen pixels: on a screen of 1920 by 1080 the corner is (710, 390).
      const Vec2 corner = (engine::Screen::Size() - kSize) / 2.f;
      gui.CreateLabel(*text + "\n" + media::LocalizationWrapper::GetText("msg668").value_or(""), {})
          .SetScreenRect({corner.x, corner.y, kSize.x, kSize.y});
      break;
    }
    case kWaitForKey:
      if (InputWrapper::IsAnyKeyDown()) phase = kQuit;
      break;
    default:
      engine::Application::Current().Quit();
  }
}

void GameController::UpdateDebugFeatures() {
  if (!Global::isCheatModeEnabled()) return;
  if (InputWrapper::GetKeyDown(Key::F12)) {
    f12Down = true;
  } else if (f12Down && !InputWrapper::GetKey(Key::F12)) {
    // The save happens on release, and clearing the flag keeps it to one for each press.
    f12Down = false;
    save::PlayerPrefsX::DebugSave(media::TexturesContainer::curLoc());
  }
}

// Asked on each frame, so time returns to its usual pace as soon as Space is let go.
float GameController::GetTimeScale() const {
  return InputWrapper::GetKey(Key::Space) && Global::isCheatModeEnabled() ? kFastTime : 1;
}

void GameController::Enter(SS state, int first_phase) {
  ss = state;
  phase = first_phase;
}

void GameController::StartAction(int number, int entry) {
  // The entry becomes the phase, so a script can be joined in its middle: StartAction(12, 30) runs
  // script 12 from its label 30.
  action = number;
  Enter(SS_ACTION, entry);
}

void GameController::Award(int item) {
  // The field also carries the clicked detail's parameter, which is lost here.
  acparam = item;
  Enter(SS_TAKEOBJECT);
}

void GameController::Wait(float seconds) {
  gptimer = seconds;
  // The label that waits must be the next number: a Wait in phase 3 is asked about in phase 4.
  ++phase;
}

bool GameController::WaitIsOver() {
  // Each call uses up a frame's time, so a second call in one frame would shorten the wait. With
  // 0.05 seconds and frames of 0.02, the third call returns true.
  gptimer -= dt;
  return gptimer <= 0;
}

}  // namespace game
