// The sounds of buttons and windows.
#include "interface/ui_sound.h"

#include "engine/audio.h"
#include "engine/binder.h"
#include "engine/required.h"
#include "engine/scenes.h"
#include "engine/service.h"
#include "engine/ui/controls.h"
#include "interface/dialogs/dialog_window.h"

namespace interface {
namespace {

// One voice serves all, so that a window's sound takes the place of the click that opened it.
struct Speaker {
  Handle<engine::AudioSource> source;
};

void Play(const std::string& name) {
  if (name.empty()) return;
  auto& source = engine::Service<Speaker>().source;
  if (!source) {
    Object& holder = engine::Scenes::CreateObject("UiSounds");
    engine::Scenes::KeepAcrossLoads(holder);
    source = &holder.Add<engine::AudioSource>();
    source->group = engine::MixerGroup::Effects;
  }
  source->SetClip(engine::AudioClip::Load(name));
  source->Play();
}

}  // namespace

void UiSound::Bind(Binder& bind) {
  bind.Field("click", click_);
  bind.Field("open", open_);
  bind.Field("close", close_);
}

void UiSound::OnCreate() {
  if (!click_.empty()) Required<engine::Button>(object()).onClick.Connect(*this, [this] { Play(click_); });
  if (!close_.empty()) Required<BaseDialogWindow>(object()).onDialogClose.Connect(*this, [this] { Play(close_); });
}

// Not at creation: a hint makes a map only to measure a route, and destroys it before its first frame.
void UiSound::Start() { Play(open_); }

}  // namespace interface
