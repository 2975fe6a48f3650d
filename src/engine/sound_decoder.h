// Streams a sound file, or the sound of a video, as the samples that a device plays.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/stream_reader.h"

namespace engine {

// Gives interleaved stereo floats at kSampleRate. Every failure is a std::runtime_error that names the file.
class SoundDecoder {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  explicit SoundDecoder(const std::filesystem::path& file, double start_seconds = 0);

  // Fills `samples` and answers how many it wrote, which is fewer only at the end.
  size_t Read(std::span<float> samples);
  void Rewind();

 private:
  bool DecodeMore();
  void StartResampler();

  StreamReader reader_;
  MediaPtr<AVFrame> frame_;
  MediaPtr<SwrContext> resampler_;
  std::array<int, 3> source_{};  // the format, rate and channel count that the resampler expects
  std::vector<float> decoded_;
  size_t used_ = 0;
  double skip_until_;
};

}  // namespace engine
