// The three sound channels, and the music and ambience that are playing.
#pragma once

#include "engine/handle.h"
#include "engine/scenes.h"

namespace media {
class SoundController;
}

namespace game {

class Sounds {
 public:
  void CreateChannels();

  // An effect, once or until it is stopped.
  void Play(int effect) const;
  void PlayLooped(int effect) const;
  void Stop(int effect) const;
  bool IsPlaying(int effect) const;

  // Cross-fades, unless that track is playing already; -1 is silence.
  void ChangeMusic(int track);
  void ChangeAmbience(int track);
  void ForgetTracks();

  engine::Template refsndctrl_sfx, refsndctrl_amb, refsndctrl_mus;
  engine::Handle<media::SoundController> sfx, amb, mus;
  float sfxvol = 1, ambvol = 1, musvol = 1;
  int curmusic = -1, oldmusic = -1;
  int curambient = -1, oldambient = -1;
};

}  // namespace game
