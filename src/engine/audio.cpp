// Sounds, audio sources and the mixer.
#include "engine/audio.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/application.h"
#include "engine/binder.h"
#include "engine/clip_cache.h"
#include "engine/clock.h"
#include "engine/find.h"
#include "engine/stream_reader.h"

namespace engine {
namespace {

// In the order of MixerGroup; None has no parameter.
constexpr std::array<std::string_view, 4> kGroupNames = {"none", "master", "music", "sfx"};
// The position here is also the index into MixerLevels::decibels, so "music_volume" at 2 and
// MixerGroup::Music reach the same level. A new group needs an entry at the same place in both
// arrays.
constexpr std::array<std::string_view, 4> kParameters = {"", "master_volume", "music_volume", "sfx_volume"};

struct MixerLevels {
  float* Find(std::string_view parameter) {
    // The search skips the first entry, so an empty name finds nothing and the level of None stays
    // at 0 decibels.
    const auto found = std::find(kParameters.begin() + 1, kParameters.end(), parameter);
    return found == kParameters.end() ? nullptr : &decibels[found - kParameters.begin()];
  }

  float Gain(MixerGroup group) const {
    const float level = decibels[static_cast<std::size_t>(group)];
    // At -80 or below the factor is exactly 0 instead of a faint 0.0001. Above that, 0 decibels
    // give 1 and -20 give 0.1.
    return level <= AudioMixer::kSilence ? 0 : std::pow(10.F, level / 20);
  }

  std::array<float, kParameters.size()> decibels{};
};

// Tells the device, if there is one, what is to be heard. It comes to life with the first sound.
struct Output {
  Output() { Application::Current().OnPhase(Phase::EndOfFrame, Feed); }

  static void Feed() {
    AudioDevice* device = Application::Current().platform().Audio();
    if (!device) return;
    std::vector<Voice> voices;
    for (const Handle<Audible>& audible : FindAll<Audible>()) {
      if (auto voice = audible->CurrentVoice()) voices.push_back(std::move(*voice));
    }
    // Only the first 32 voices reach the device, so of 40 the 8 with the highest priority numbers
    // are left out of this frame. Their sources still count as playing, and a later frame can pass
    // them on at the right position.
    std::ranges::stable_sort(voices, {}, &Voice::priority);
    device->Play(std::span(voices).first(std::min(voices.size(), AudioDevice::kMostVoices)));
  }

  std::uint64_t lastVoiceId = 0;
};

}  // namespace

// Asking for the service is what creates Output and so registers Feed. Ids begin at 1, which keeps
// them apart from the 0 of a source that has not played.
std::uint64_t Audible::NewVoiceId() { return ++Service<Output>().lastVoiceId; }

AudioClipPtr AudioClip::Load(std::string_view name) {
  return LoadClip<AudioClip>(name, [](const std::filesystem::path& file) {
    return AudioClip{file, StreamReader(file, StreamReader::Kind::Sound).length()};
  });
}

void Parse(std::string_view text, AudioClipPtr& value) {
  value = text.empty() ? nullptr : AudioClip::Load(text);
  // Load gives null both for a missing resource and for one that cannot be decoded. The second is
  // already in the log, so only the first is reported here, and the scene goes on loading without
  // the clip.
  if (!text.empty() && !Resources::Find(text)) log::Warning("There is no sound '{}' in the content pack", text);
}

void Parse(std::string_view text, MixerGroup& value) {
  const auto found = std::ranges::find(kGroupNames, text);
  if (found == kGroupNames.end()) throw std::invalid_argument(fmt::format("'{}' is no mixer group", text));
  value = static_cast<MixerGroup>(found - kGroupNames.begin());
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) {
  const float* level = Service<MixerLevels>().Find(parameter);
  return level ? std::optional(*level) : std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  float* level = Service<MixerLevels>().Find(parameter);
  if (level) *level = decibels;
  return level != nullptr;
}

float AudioMixer::Gain(MixerGroup group) {
  const auto& levels = Service<MixerLevels>();
  const bool feedsMaster = group == MixerGroup::Music || group == MixerGroup::Effects;
  // With music and master both at -20 decibels, a Music sound gets 0.1 * 0.1 = 0.01. Silence in
  // either makes the product 0.
  return levels.Gain(group) * (feedsMaster ? levels.Gain(MixerGroup::Master) : 1);
}

void AudioSource::Bind(Binder& bind) {
  bind.Field("clip", clip_);
  bind.Field("group", group);
  bind.Field("volume", volume_);
  bind.Field("loop", loop_);
  bind.Field("priority", priority);
  bind.Field("playOnCreate", playOnCreate);
  bind.Handler("Play", this, &AudioSource::Play);
  bind.Handler("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnCreate() {
  // Bind writes the scene's number straight into volume_, so it is brought into range here, before
  // the first sound can use it.
  SetVolume(volume_);
  if (playOnCreate) Play();
}

void AudioSource::SetClip(AudioClipPtr clip) {
  // A start time or pause position only has meaning for the clip it was taken from. Clearing both
  // also keeps the rule that startedAt_ is set only while there is a clip, which IsPlaying and
  // Position rely on.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = volume > 0 ? std::min(volume, 1.F) : 0; }

// A 3 second clip that began looping 7 seconds ago is at position 1, so its start is moved to 1
// second ago and it plays its last 2 seconds once looping is off. loop_ changes last because
// IsPlaying has to judge by the old value.
void AudioSource::SetLoop(bool loop) {
  // Neither brings back a sound that has ended, nor ends one in the middle of a round.
  startedAt_ = IsPlaying() ? std::optional(Clock::UnscaledNow() - Position()) : std::nullopt;
  loop_ = loop;
}

void AudioSource::Play() { StartFrom(pausedAt_.value_or(0)); }

void AudioSource::Stop() { startedAt_ = pausedAt_ = std::nullopt; }

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  // The position is derived from startedAt_, so it is read before that is cleared.
  pausedAt_ = Position();
  startedAt_.reset();
}

void AudioSource::Resume() {
  if (pausedAt_) Play();
}

void AudioSource::StartFrom(double seconds) {
  // This asks enabled() and not running(), because running() is still false while OnCreate runs
  // and playOnCreate would then do nothing. A refused start leaves a pause as it was.
  if (!clip_ || !enabled() || !object().activeInHierarchy()) return;
  // The start is dated back: resuming 1.5 seconds into the clip when the clock says 20 gives 18.5.
  startedAt_ = Clock::UnscaledNow() - seconds;
  pausedAt_.reset();
  voiceId_ = NewVoiceId();
}

bool AudioSource::IsPlaying() const {
  return startedAt_ && (loop_ || Clock::UnscaledNow() - *startedAt_ < clip_->length);
}

double AudioSource::Position() const { return std::fmod(Clock::UnscaledNow() - *startedAt_, clip_->length); }

std::optional<Voice> AudioSource::CurrentVoice() const {
  if (!IsPlaying()) return std::nullopt;
  return Voice{voiceId_, clip_, Position(), volume_ * AudioMixer::Gain(group), loop_, priority};
}

}  // namespace engine
