// Sounds keep time without a device, and are heard as the mixer says with one.
#include "engine/audio.h"

#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/sound_decoder.h"
#include "engine/video.h"
#include "platform/sound/stream_mixer.h"
#include "support/app.h"

namespace engine {
namespace {

using support::kSoundLevel;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

// app_ is optional so that it can start in the constructor's body, once the pack is filled. It is
// declared last and therefore destroyed first, while the pack and the device still exist.
class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    pack_.AddWav("snd/second", 1);
    pack_.Write("snd/broken.ogg", "OggS, and then nothing of the kind");
    pack_.AddVideo("video/story", {.seconds = 2, .withSound = true});
    app_.emplace(pack_);
  }

  static AudioSource& NewSource() {
    auto& source = Scenes::CreateObject("Sound").Add<AudioSource>();
    source.SetClip(AudioClip::Load("snd/second"));
    return source;
  }

  // Runs frames with a device that keeps pace, and answers the last frame's samples.
  std::vector<float> Listen(int frames = 3) {
    // The device is connected here and not in the constructor, so tests that never call Listen run
    // without one.
    app_->platform().audio = &device_;
    // Room for a sixtieth of a second over all channels, which is the sound of one frame.
    std::vector<float> samples(SoundDecoder::kSampleRate * SoundDecoder::kChannels / 60);
    for (int i = 0; i < frames; ++i) {
      // The step comes before the mix, so that the samples reflect what changed in this frame.
      // Each round overwrites the last, which gives a change of volume the earlier frames to
      // settle.
      app_->Step();
      device_.Mix(samples);
    }
    return samples;
  }

  static auto AllAt(float level) { return Each(FloatNear(level, 0.004F)); }

  support::Pack pack_;
  platform::StreamMixer device_;
  std::optional<support::App> app_;
};

TEST_F(AudioTest, PlaysForTheClipsLengthWhateverTheTimeScale) {
  AudioSource& source = NewSource();
  // If the time scale counted, the one-second sound would be over after a seventh of a second; it
  // must still play at 0.95 and have ended at 1.05.
  Clock::SetTimeScale(7);
  source.Play();
  app_->Run(0.95);
  EXPECT_TRUE(source.IsPlaying());
  app_->Run(0.1);
  EXPECT_FALSE(source.IsPlaying());
  source.SetLoop(true);
  EXPECT_FALSE(source.IsPlaying()) << "a sound that has ended came back";
}

TEST_F(AudioTest, APauseKeepsThePlaceAndALoopEndsWithItsRound) {
  AudioSource& source = NewSource();
  source.SetLoop(true);
  source.Play();
  // Three and a half rounds, so half a second of the round is left. Had the place moved on during
  // the 2.2 seconds of pause, 0.3 would be left and the sound would be over before the 0.45 below.
  app_->Run(3.5);
  source.Pause();
  app_->Run(2.2);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  source.SetLoop(false);
  app_->Run(0.45);
  EXPECT_TRUE(source.IsPlaying());
  app_->Run(0.1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AMissingSoundIsSilentAndABrokenOneIsBlamedOnce) {
  EXPECT_EQ(AudioClip::Load("snd/missing"), nullptr);
  EXPECT_EQ(AudioClip::Load("snd/broken"), nullptr);
  EXPECT_EQ(AudioClip::Load("snd/broken"), nullptr);
  // Exactly one line: the missing sound leaves none, and the broken one leaves none the second
  // time.
  EXPECT_THAT(app_->Lines(), ElementsAre(HasSubstr("snd/broken.ogg")));

  AudioSource& source = NewSource();
  source.SetClip(nullptr);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, GroupsFeedTheMasterInDecibels) {
  AudioSource& source = NewSource();
  source.group = MixerGroup::Music;
  source.Play();
  EXPECT_THAT(Listen(), AllAt(kSoundLevel));

  AudioMixer::SetFloat("sfx_volume", AudioMixer::kSilence);
  // -6.02 decibels halve the level. Music, master and the source's own volume each halve it once,
  // which gives the eighth below.
  AudioMixer::SetFloat("music_volume", -6.02F);
  AudioMixer::SetFloat("master_volume", -6.02F);
  source.SetVolume(0.5F);
  EXPECT_THAT(Listen(), AllAt(kSoundLevel / 8));
  source.group = MixerGroup::Effects;
  EXPECT_THAT(Listen(), Each(0));
  // Without a group the sound passes by the master as well, so just the source's volume of a half
  // remains.
  source.group = MixerGroup::None;
  EXPECT_THAT(Listen(), AllAt(kSoundLevel / 2));

  EXPECT_EQ(AudioMixer::GetFloat("music_volume"), -6.02F);
  // A name that the mixer does not know is refused and not added.
  EXPECT_FALSE(AudioMixer::SetFloat("voice_volume", 0));
  EXPECT_EQ(AudioMixer::GetFloat("voice_volume"), std::nullopt);
}

TEST_F(AudioTest, ALoopHasNoGapAndFadesOutWithItsObject) {
  AudioSource& source = NewSource();
  source.SetLoop(true);
  source.Play();
  // 130 frames are a little over two rounds of the one-second sound, so the seam is crossed twice.
  // Listening one frame at a time checks every sample on the way.
  for (int frame = 0; frame < 130; ++frame) ASSERT_THAT(Listen(1), AllAt(kSoundLevel)) << frame;

  source.object().Destroy();
  // One more frame is mixed after the object is destroyed, and it must fall from near full level
  // to 0 within that frame.
  const std::vector<float> last = Listen(1);
  EXPECT_GT(last.front(), kSoundLevel / 2) << "it was cut off with a click";
  EXPECT_EQ(last.back(), 0);
}

TEST_F(AudioTest, TheMostImportantSoundsGetTheVoices) {
  // Takes up every voice with effects that are silent, so that whatever is heard later can come
  // from the music alone.
  for (std::size_t i = 0; i < AudioDevice::kMostVoices; ++i) {
    AudioSource& effect = NewSource();
    effect.SetVolume(0);
    effect.Play();
  }
  AudioSource& music = NewSource();
  // A higher number is less important: at 200 the music gets no voice, though it goes on playing
  // unheard, and at 0 it takes one from an effect.
  music.priority = 200;
  music.Play();
  EXPECT_THAT(Listen(), Each(0));
  EXPECT_TRUE(music.IsPlaying());
  music.priority = 0;
  EXPECT_THAT(Listen(), AllAt(kSoundLevel));
}

TEST_F(AudioTest, AVideoPlaysItsOwnSoundAndResumesIt) {
  auto& player = Scenes::CreateObject("Video").Add<VideoPlayer>();
  player.SetClip(VideoClip::Load("video/story"));
  player.volume = 0.5F;
  player.Play();
  // One second of the two that the clip lasts.
  EXPECT_THAT(Listen(60), AllAt(kSoundLevel / 2));
  player.Pause();
  EXPECT_THAT(Listen(), Each(0));
  player.Play();
  // After the pause, 60 and 50 frames make about 1.83 seconds, still within the clip; 15 more make
  // 2.08, past its end. Had Play started over, there would still be sound then.
  EXPECT_THAT(Listen(50), AllAt(kSoundLevel / 2));
  EXPECT_THAT(Listen(15), Each(0));
}

TEST_F(AudioTest, AFileThatFailsWhilePlayingIsBlamedOnce) {
  AudioSource& source = NewSource();
  // The file is emptied after the clip has loaded, so the failure comes when the mixer decodes it
  // and not in Load.
  pack_.Write("snd/second.wav", "");
  // Played twice, because the error must be reported once for the file and not once for each Play.
  for (int i = 0; i < 2; ++i) {
    source.Play();
    EXPECT_THAT(Listen(), Each(0));
  }
  EXPECT_THAT(app_->Errors(), ElementsAre(HasSubstr("second.wav")));
}

}  // namespace
}  // namespace engine
