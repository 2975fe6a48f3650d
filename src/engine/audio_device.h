// What the engine asks of whatever really plays sound.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace engine {

struct AudioClip;

// One sound, as it stands in this frame.
struct Voice {
  std::uint64_t id = 0;  // a new one each time a sound starts, resumes or jumps
  std::shared_ptr<const AudioClip> clip;
  double position = 0;  // seconds into the clip
  float gain = 1;
  bool loop = false;
  int priority = 0;
};

class AudioDevice {
 public:
  static constexpr std::size_t kMostVoices = 32;

  virtual ~AudioDevice() = default;
  // Told at the end of every frame what is to be heard: it starts the new voices and ends those that are gone.
  virtual void Play(std::span<const Voice> voices) = 0;
};

// A component that can be heard.
class Audible {
 public:
  virtual std::optional<Voice> CurrentVoice() const = 0;

 protected:
  ~Audible() = default;
  static std::uint64_t NewVoiceId();
};

}  // namespace engine
