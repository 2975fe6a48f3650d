// Where each of these scenes leads, and what the ending records.
#include "menus/story_scenes.h"

#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/guard.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/video.h"
#include "menus/saves.h"
#include "save/global_settings.h"
#include "save/player_prefs_x.h"
#include "xsell/buttons.h"

namespace menus {

using engine::Clock;
using engine::Scenes;
using save::GlobalSettings;
using save::PlayerPrefsX;

// Moves the player through the scenes around the game: a story video leads to the game, the ending
// to the credits, and the credits to the main menu. Videos move on at their end or on a skip, the
// credits after a set time or on a click. Starting the ending also records the finished game, in
// the profile and in the global settings.
void SubtitleVideo::Bind(Binder& bind) {
  bind.Field("videoPlayer", videoPlayer);
  bind.Handler("OnSkip", this, &SubtitleVideo::OnSkip);
}

void SubtitleVideo::Start() {
  videoPlayer->loopPointReached.Connect(*this, [this] { OnLoopPointReached(); });
}

// Counts the scene's time and not the video's position, so a video that is slow to start can still
// be skipped after two seconds.
void SubtitleVideo::Update() { skipEnableTimer += Clock::Delta(); }

void SubtitleVideo::OnLoopPointReached() { Scenes::Load("Game"); }

void SubtitleVideo::OnSkip() {
  if (skipEnableTimer >= SKIP_TIMEOUT) {
    Scenes::Load("Game");
  } else {
    engine::log::Warning("Unable to skip, must play video for at least {} seconds before skipping is allowed",
                         SKIP_TIMEOUT);
  }
}

void Extro::Bind(Binder& bind) {
  bind.Field("videoPlayer", videoPlayer);
  bind.Handler("OnSkip", this, &Extro::OnSkip);
}

// A file that cannot be written keeps neither the other from being written nor the credits from following.
void Extro::Start() {
  engine::Guarded(this, [] {
    // With this key gone and the other one set, the main menu's play button offers a restart; it
    // would otherwise continue the ended game.
    PlayerPrefsX::_RemoveKey(DIFFICULTY_FLAG);
    PlayerPrefsX::SetBool(kGameFinished, true);
    PlayerPrefsX::Save();
  });
  engine::Guarded(this, [] {
    GlobalSettings::GetState().SetValue(kGameFinished, "1");
    GlobalSettings::Save();
  });
  videoPlayer->loopPointReached.Connect(*this, [this] { OnLoopPointReached(); });
  xsell::XsellMoreGamesButton::AutoOpenOnCreate() = true;
}

void Extro::OnSkip() { Scenes::Load("Credits"); }

void Credits::Bind(Binder& bind) {
  bind.Field("root", root);
  bind.Field("speed", speed);
  bind.Field("time", time);
}

void Credits::Update() {
  timer += Clock::Delta();
  // Scaled by the frame's time, so the pace does not depend on the frame rate: speed 50 over 30
  // seconds climbs about 1500 units.
  root->SetLocalPosition(root->localPosition() + engine::Vec3(0, speed * Clock::Delta(), 0));
  // Clicks count only after the first second, so the one that skipped the ending does not dismiss
  // the credits too.
  if (timer >= time || (timer > 1 && engine::Input::ButtonDown(engine::kLeftButton))) {
    // Starting again from 0 keeps the next frames from asking for the menu once more, as long as
    // time is above 0.
    timer = 0;
    Scenes::Load("MainMenu");
  }
}

}  // namespace menus
