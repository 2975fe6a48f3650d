// Sounds, the components that play them and the mixer. Whether a sound is playing follows from the unscaled clock and
// the clip's length, so the game runs the same with a device and without.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio_device.h"
#include "engine/component.h"

namespace engine {

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Holds no samples: a device streams them from the file.
struct AudioClip {
  // None, silently, when there is no such resource; none, and one error in the log, when it cannot be decoded.
  static AudioClipPtr Load(std::string_view name);

  std::filesystem::path file;
  double length = 0;  // seconds
};

// As a scene field: a resource name such as "snd/ui/click". An empty text is no clip.
void Parse(std::string_view text, AudioClipPtr& value);

// Music and Effects feed Master; None goes round the mixer.
enum class MixerGroup { None, Master, Music, Effects };

// As a scene field: "none", "master", "music" or "sfx".
void Parse(std::string_view text, MixerGroup& value);

// The application's one mixer. It exposes "master_volume", "music_volume" and "sfx_volume", in decibels, 0 at first.
class AudioMixer {
 public:
  static constexpr float kSilence = -80;

  // None, or false, for a parameter that is not exposed.
  static std::optional<float> GetFloat(std::string_view parameter);
  static bool SetFloat(std::string_view parameter, float decibels);
  // The factor that the mixer applies to a group's sounds.
  static float Gain(MixerGroup group);
};

// <AudioSource clip="snd/ui/menu_music" group="music" volume="1" loop="true" priority="0" playOnCreate="true"/>
// with the handlers Play and Stop. It stops when it is switched off or destroyed.
class AudioSource final : public Component, public Audible {
 public:
  void Bind(Binder& bind) override;

  const AudioClipPtr& clip() const { return clip_; }
  // Stops what was playing.
  void SetClip(AudioClipPtr clip);
  float volume() const { return volume_; }
  // Linear, kept within 0 to 1.
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);

  // Goes on from a pause, and otherwise starts from the beginning. Nothing happens without a clip.
  void Play();
  void Stop();
  void Pause();
  // Only ends a pause.
  void Resume();
  // False while paused.
  bool IsPlaying() const;

  std::optional<Voice> CurrentVoice() const override;

  MixerGroup group = MixerGroup::None;
  int priority = 128;  // when the device has too few voices, the lowest numbers are heard
  bool playOnCreate = false;

 private:
  void OnCreate() override;
  void OnDisable() override { Stop(); }
  void StartFrom(double seconds);
  double Position() const;

  AudioClipPtr clip_;
  float volume_ = 1;
  bool loop_ = false;
  std::optional<double> startedAt_;  // the clock's time at the clip's beginning
  std::optional<double> pausedAt_;   // seconds into the clip
  std::uint64_t voiceId_ = 0;
};

}  // namespace engine
