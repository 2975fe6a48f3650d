// A channel (effects, ambience or music) that plays sounds by number, and one sound of its pool.
#include "media/sound_controller.h"

#include <fmt/format.h>

#include "engine/binder.h"
#include "engine/clock.h"
#include "media/instantiator.h"
#include "media/sprite_manager.h"

namespace media {
namespace {

// Fills the number in at "{0}", or padded with zeros at "{0:d4}" and the like.
std::string ResourceName(std::string_view pattern, int number) {
  // If "{0" is missing, `open` is npos, the second search fails too, and the pattern comes back
  // unchanged.
  const size_t open = pattern.find("{0");
  const size_t close = pattern.find('}', open);
  if (close == std::string_view::npos) return std::string(pattern);
  // In "snd/s{0:d4}" the brace opens at 5 and closes at 10, so the character at 9 gives 4 digits.
  // In "{0}" it closes at open + 2, and width 1 means no padding. The width is read as a single
  // digit.
  const int digits = close > open + 2 ? pattern[close - 1] - '0' : 1;
  return fmt::format("{}{:0{}}{}", pattern.substr(0, open), number, digits, pattern.substr(close + 1));
}

}  // namespace

void Sound::OnCreate() { source_ = object().Get<engine::AudioSource>(); }

void Sound::Fade(float start, float end, float dur, bool stop) {
  // From 1 to 0 in 2 seconds, dv is -0.5. Leaving out curtime sets it to 0, so a new fade starts
  // afresh.
  fs = {.start = start, .end = end, .dur = dur, .dv = dur > 0 ? (end - start) / dur : 0, .stop = stop, .active = true};
  source().SetVolume(start);
}

void Sound::StopFade() {
  source().SetVolume(fs.end);
  if (fs.stop) source().Stop();
  fs.active = false;
}

void Sound::Update() {
  if (!fs.active || SM::IsGamePaused()) return;
  const float dt = engine::Clock::Delta();
  fs.curtime += dt;
  // Ending through StopFade sets the exact end volume instead of overshooting it.
  if (fs.curtime > fs.dur) return StopFade();
  // Builds on the source's present volume, so a volume set during the fade shifts the rest of it,
  // though not its end.
  source().SetVolume(source().volume() + fs.dv * dt);
}

void SoundController::Bind(engine::Binder& bind) {
  bind.Field("refsound", refsound);
  bind.Field("audioGroup", audioGroup);
}

Sound* SoundController::Find(int snd) const {
  const auto pooled = Sounds.find(snd);
  return pooled != Sounds.end() ? pooled->second.get() : nullptr;
}

// Returns null if refsound has no Sound, and Play then does nothing.
Sound* SoundController::Open(int snd) {
  engine::Object& clone = Instantiator::_Instantiate(refsound);
  Sound* sound = clone.Get<Sound>();
  if (!sound) {
    clone.Destroy();
    return nullptr;
  }
  // The name must be set first, because the clip is loaded by it.
  clone.SetName(ResourceName(formatstring, snd));
  sound->source().group = audioGroup;
  sound->source().SetClip(engine::AudioClip::Load(clone.name()));
  Sounds[snd] = sound;
  return sound;
}

void SoundController::Play(int snd, bool loop, float volume, bool destroy) {
  Sound* sound = Find(snd);
  if (!sound) sound = Open(snd);
  if (!sound) return;
  sound->destroyonfinish = destroy;
  // Must follow Open, since SetVolume looks the number up in the pool.
  SetVolume(snd, volume);
  engine::AudioSource& source = sound->source();
  source.Stop();
  source.priority = priority;
  source.SetLoop(loop);
  source.Play();
}

void SoundController::Stop(int snd) {
  // The sound stays pooled here; Update closes it later if destroyonfinish is set.
  if (Sound* sound = Find(snd)) sound->source().Stop();
}

bool SoundController::isPlaying(int snd) const {
  const Sound* sound = Find(snd);
  return sound && sound->isPlaying();
}

void SoundController::Fade(int snd, float start, float end, float dur, bool stop) {
  if (Sound* sound = Find(snd)) sound->Fade(start, end, dur, stop);
}

void SoundController::SetVolume(int snd, float volume) {
  Sound* sound = Find(snd);
  if (sound && audioGroup == engine::MixerGroup::None) sound->source().SetVolume(volume);
}

void SoundController::SetVolumeAll(float volume) {
  for (const auto& [snd, sound] : Sounds) SetVolume(snd, volume);
}

void SoundController::Close(int snd) {
  if (Sound* sound = Find(snd)) sound->object().Destroy();
  Sounds.erase(snd);
}

// Close erases the entry even when its sound is already gone, so this loop ends. Starting from
// begin() each time avoids using an erased iterator.
void SoundController::CloseAll() {
  while (!Sounds.empty()) Close(Sounds.begin()->first);
}

void SoundController::PauseAll(bool pause) {
  if (pause) {
    for (const auto& [snd, sound] : Sounds) {
      // Sounds that are silent now are not listed, so resuming does not start them.
      if (!isPlaying(snd)) continue;
      sound->source().Pause();
      pausedlist.push_back(snd);
    }
    return;
  }
  for (const int snd : pausedlist) {
    if (Sound* sound = Find(snd)) sound->source().Play();
  }
  pausedlist.clear();
}

void SoundController::Update() {
  // Otherwise a sound silenced by PauseAll could count as finished and be closed.
  if (SM::IsGamePaused()) return;
  // Close erases from Sounds, which would invalidate the iterator of a loop over it, so the
  // numbers are collected first.
  std::vector<int> killlist;
  for (const auto& [snd, sound] : Sounds) {
    if (!sound || (sound->destroyonfinish && !sound->isPlaying())) killlist.push_back(snd);
  }
  for (const int snd : killlist) Close(snd);
}

}  // namespace media
