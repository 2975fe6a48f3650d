// Opens SDL's sound device and feeds it from the mixer.
#include "platform/sdl/speaker.h"

#include <SDL.h>

#include "engine/log.h"
#include "engine/sound_decoder.h"

namespace platform {

// Asks SDL for float samples and lets its audio thread pull them from the mixer that the engine
// fills through device(). If the subsystem or the device fails, id_ stays 0 and device() answers
// null.
Speaker::Speaker() {
  const SDL_AudioSpec wanted{
      .freq = engine::SoundDecoder::kSampleRate,
      .format = AUDIO_F32SYS,
      .channels = engine::SoundDecoder::kChannels,
      .samples = 1024,
      .callback =
          [](void* mixer, Uint8* bytes, int size) {
            // SDL counts in bytes: 8192 of them are 2048 floats.
            static_cast<StreamMixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
          },
      .userdata = &mixer_,
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (id_ == 0) {
    engine::log::Info("Playing without sound: {}", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(id_, 0);
}

Speaker::~Speaker() {
  // This waits for a running callback, which still uses mixer_.
  if (id_ != 0) SDL_CloseAudioDevice(id_);
}

}  // namespace platform
