// Streams voices and adds them up.
#include "platform/sound/stream_mixer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/sound_decoder.h"

namespace platform {
namespace {

using engine::SoundDecoder;

// A device runs a little behind the engine's clock, so a voice that comes or goes this near an end of its clip is
// played from, or to, that end.
constexpr double kLagSeconds = 0.15;
// Gain moves at this pace, from silence to full in 10 ms: a jump would be heard as a click.
constexpr float kGainStep = 100.F / (SoundDecoder::kSampleRate * SoundDecoder::kChannels);

}  // namespace

struct StreamMixer::Stream {
  explicit Stream(const engine::Voice& voice)
      : voice(voice), start(voice.position < kLagSeconds ? 0 : voice.position), gain(start > 0 ? 0 : voice.gain) {}

  void Release() {
    released = true;
    if (voice.loop || voice.clip->length - voice.position > kLagSeconds) voice.gain = 0;
  }

  // Answers how many samples there were.
  std::size_t Decode(std::span<float> samples) {
    if (!decoder) decoder.emplace(voice.clip->file, start);
    std::size_t count = decoder->Read(samples);
    while (voice.loop && count < samples.size()) {
      decoder->Rewind();
      const std::size_t more = decoder->Read(samples.subspan(count));
      if (more == 0) break;
      count += more;
    }
    return count;
  }

  void AddTo(std::span<float> sum, std::span<float> scratch) {
    const std::size_t count = Decode(scratch);
    for (std::size_t i = 0; i < count; ++i) {
      gain += std::clamp(voice.gain - gain, -kGainStep, kGainStep);
      sum[i] += scratch[i] * gain;
    }
    finished = count < sum.size() || (released && gain <= 0);
  }

  engine::Voice voice;
  double start;
  float gain;
  std::optional<SoundDecoder> decoder;
  bool released = false;  // the engine no longer lists it
  bool finished = false;
};

StreamMixer::StreamMixer() = default;
StreamMixer::~StreamMixer() = default;

void StreamMixer::Play(std::span<const engine::Voice> voices) {
  const std::lock_guard lock(mutex_);
  for (const auto& stream : streams_) {
    if (std::ranges::find(voices, stream->voice.id, &engine::Voice::id) == voices.end()) stream->Release();
  }
  std::erase_if(streams_,
                [](const auto& stream) { return stream->released && (stream->finished || !stream->decoder); });

  for (const engine::Voice& voice : voices) {
    const auto playing = std::ranges::find_if(
        streams_, [&](const auto& stream) { return stream->voice.id == voice.id && !stream->released; });
    if (playing == streams_.end()) {
      streams_.push_back(std::make_unique<Stream>(voice));
    } else {
      (*playing)->voice = voice;
    }
  }

  for (const std::string& failure : failures_) {
    if (std::ranges::count(reported_, failure) > 0) continue;
    engine::log::Write(engine::log::Level::Error, failure);
    reported_.push_back(failure);
  }
  failures_.clear();
}

void StreamMixer::Mix(std::span<float> samples) {
  const std::lock_guard lock(mutex_);
  std::ranges::fill(samples, 0.F);
  decoded_.resize(samples.size());
  for (const auto& stream : streams_) {
    try {
      if (!stream->finished) stream->AddTo(samples, decoded_);
    } catch (const std::runtime_error& error) {
      failures_.emplace_back(error.what());
      stream->finished = true;
    }
  }
  for (float& sample : samples) sample = std::clamp(sample, -1.F, 1.F);
}

}  // namespace platform
