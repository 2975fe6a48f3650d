// The machine's sound device.
#pragma once

#include <cstdint>

#include "platform/sound/stream_mixer.h"

namespace platform {

class Speaker {
 public:
  // A machine without a device is told in the log and stays silent.
  Speaker();
  ~Speaker();

  engine::AudioDevice* device() { return id_ != 0 ? &mixer_ : nullptr; }

 private:
  StreamMixer mixer_;
  std::uint32_t id_ = 0;
};

}  // namespace platform
