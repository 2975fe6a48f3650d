// The sound channels, and the cross-fading of their tracks.
#include "game/sounds.h"

#include <utility>

#include "engine/object.h"
#include "media/instantiator.h"
#include "media/sound_controller.h"

namespace game {
namespace {

using media::SoundController;

constexpr float kCrossFade = 1;

SoundController* CreateChannel(const engine::Template& source, const char* name, int priority, const char* pattern) {
  auto& channel = media::Instantiator::Clone<SoundController>(source);
  channel.object().SetName(name);
  channel.priority = priority;
  channel.formatstring = pattern;
  return &channel;
}

// Either side may be -1: out of silence the new track only fades in, and into silence the old one
// only fades out. Asking for the track that is playing returns early, so it does not start over.
void CrossFade(SoundController& channel, int from, int to, float volume) {
  if (from == to) return;
  if (from >= 0) channel.Fade(from, volume, 0, kCrossFade, true);
  if (to < 0) return;
  // It starts looped at volume 0, and the fade below raises it.
  channel.Play(to, true, 0, false);
  channel.Fade(to, 0, volume, kCrossFade, false);
}

}  // namespace

// Needs the three templates, and must run before any effect or track is asked for. The patterns
// pad the number: effect 203 is snd/s0203.
void Sounds::CreateChannels() {
  sfx = CreateChannel(refsndctrl_sfx, "sndctrl sfx", 64, "snd/s{0:d4}");
  amb = CreateChannel(refsndctrl_amb, "sndctrl amb", 128, "snd/a{0:d2}");
  mus = CreateChannel(refsndctrl_mus, "sndctrl mus", 0, "snd/m{0:d2}");
}

void Sounds::Play(int effect) const { sfx->Play(effect, false, sfxvol, true); }
void Sounds::PlayLooped(int effect) const { sfx->Play(effect, true, sfxvol, true); }
void Sounds::Stop(int effect) const { sfx->Stop(effect); }
bool Sounds::IsPlaying(int effect) const { return sfx->isPlaying(effect); }

void Sounds::ChangeMusic(int track) {
  oldmusic = std::exchange(curmusic, track);
  CrossFade(*mus, oldmusic, curmusic, musvol);
}

void Sounds::ChangeAmbience(int track) {
  oldambient = std::exchange(curambient, track);
  CrossFade(*amb, oldambient, curambient, ambvol);
}

// Stops nothing. The next change starts from -1, so it fades its track in whatever played before.
void Sounds::ForgetTracks() { curmusic = oldmusic = curambient = oldambient = -1; }

}  // namespace game
