// Streams the engine's voices from their files and adds them up, so that a minute of music takes no more memory than a
// click.
#pragma once

#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio_device.h"

namespace platform {

class StreamMixer final : public engine::AudioDevice {
 public:
  StreamMixer();
  ~StreamMixer() override;

  void Play(std::span<const engine::Voice> voices) override;
  // Fills `samples` with what comes next, in SoundDecoder's format. It may be called from another thread.
  void Mix(std::span<float> samples);

 private:
  struct Stream;

  std::mutex mutex_;
  std::vector<std::unique_ptr<Stream>> streams_;
  std::vector<float> decoded_;
  std::vector<std::string> failures_;  // for the main thread to log
  std::vector<std::string> reported_;
};

}  // namespace platform
