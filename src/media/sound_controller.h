// A channel (effects, ambience or music) that plays sounds by number, and one sound of its pool.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/scenes.h"

namespace media {

// Sits beside the AudioSource that it plays through.
class Sound final : public engine::Component {
 public:
  // The volume becomes `start` at once.
  void Fade(float start, float end, float dur, bool stop);
  // Goes to the end of the fade.
  void StopFade();
  bool isPlaying() const { return source().IsPlaying(); }
  engine::AudioSource& source() const { return *source_; }

  bool destroyonfinish = true;

 private:
  struct FadeStruct {
    float start = 0;
    float end = 0;
    float dur = 0;
    float curtime = 0;
    float dv = 0;  // per second
    bool stop = false;
    bool active = false;
  };

  void OnCreate() override;
  void Update() override;

  FadeStruct fs;
  engine::Handle<engine::AudioSource> source_;
};

// With a mixer group, the group's level governs the loudness and the volume arguments are ignored, those of Fade aside.
// A number that is not in the pool is ignored.
class SoundController final : public engine::Component {
 public:
  void Bind(engine::Binder& bind) override;

  // From the start, also if it is playing. With `destroy` the sound leaves the pool once it no longer plays.
  void Play(int snd, bool loop, float volume, bool destroy);
  void Stop(int snd);
  bool isPlaying(int snd) const;
  void Fade(int snd, float start, float end, float dur, bool stop);
  void SetVolume(int snd, float volume);
  void SetVolumeAll(float volume);
  void Close(int snd);
  void CloseAll();
  void PauseAll(bool pause);

  // Null when the number is not in the pool.
  Sound* Find(int snd) const;

  // Turns a number into a resource name: "snd/s{0:d4}" makes "snd/s0012" of 12.
  std::string formatstring;
  int priority = 128;
  engine::Template refsound;
  engine::MixerGroup audioGroup = engine::MixerGroup::None;

 private:
  void Update() override;
  void OnDestroy() override { CloseAll(); }
  Sound* Open(int snd);

  std::map<int, engine::Handle<Sound>> Sounds;
  std::vector<int> pausedlist;
};

}  // namespace media
