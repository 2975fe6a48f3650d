// The three channels, on real sounds.
#include "media/fixture.h"
#include "media/sound_controller.h"

namespace media {
namespace {

class SoundTest : public MediaFixture {
 protected:
  SoundTest() {
    // Only numbers 12, 3 and 7 exist, each half a second long. They go into the pack before Start,
    // which hands the pack to the app.
    for (const char* name : {"snd/s0012", "snd/a03", "snd/m07"}) pack.AddWav(name, 0.5);
    Start();
    sfx = Channel("snd/s{0:d4}", engine::MixerGroup::Effects);
    amb = Channel("snd/a{0:d2}", engine::MixerGroup::None);
    mus = Channel("snd/m{0:d2}", engine::MixerGroup::Music);
  }

  SoundController* Channel(const char* pattern, engine::MixerGroup group) {
    auto& channel = app->Find("Root").Add<SoundController>();
    // The pattern turns a number into a file name, so 12 on the effects channel becomes snd/s0012.
    channel.formatstring = pattern;
    channel.refsound = {"Sound"};
    channel.audioGroup = group;
    return &channel;
  }

  SoundController* sfx;
  SoundController* amb;
  SoundController* mus;
};

TEST_F(SoundTest, AOneShotRestartsAndThenLeavesThePool) {
  sfx->Play(12, false, 1, true);
  // Number 99 has no file. It must neither enter the pool nor report an error.
  sfx->Play(99, false, 1, true);
  const Sound* pooled = sfx->Find(12);
  app->Run(0.4);
  EXPECT_EQ(sfx->Find(99), nullptr);
  // The restart at 0.4 s moves the end from 0.5 s to 0.9 s: the sound still plays at 0.8 s and has
  // left the pool at 1.0 s.
  sfx->Play(12, false, 1, true);
  EXPECT_EQ(sfx->Find(12), pooled);
  app->Run(0.4);
  EXPECT_TRUE(sfx->isPlaying(12));
  app->Run(0.2);
  EXPECT_EQ(sfx->Find(12), nullptr);
  EXPECT_THAT(app->Errors(), testing::IsEmpty());
}

TEST_F(SoundTest, ALoopStaysPooledUntilItIsClosed) {
  amb->Play(3, true, 0.25f, false);
  app->Run(2);
  amb->PauseAll(true);
  EXPECT_FALSE(amb->isPlaying(3));
  amb->PauseAll(false);
  EXPECT_TRUE(amb->isPlaying(3));
  // Unlike a finished one-shot, a stopped loop keeps its place and volume in the pool until
  // CloseAll.
  amb->Stop(3);
  app->Step(2);
  ASSERT_NE(amb->Find(3), nullptr);
  EXPECT_EQ(amb->Find(3)->source().volume(), 0.25f);
  amb->CloseAll();
  EXPECT_EQ(amb->Find(3), nullptr);
}

TEST_F(SoundTest, AMixerGroupOverridesVolumesButNotFades) {
  mus->Play(7, true, 0.25f, false);
  // Both requests for 0.25 are overridden, yet the fade from 1 to 0 reaches the source: about 0.5
  // halfway, then 0 and stopped.
  mus->SetVolumeAll(0.25f);
  const engine::AudioSource& source = mus->Find(7)->source();
  EXPECT_EQ(source.volume(), 1);
  EXPECT_EQ(source.group, engine::MixerGroup::Music);
  mus->Fade(7, 1, 0, 1, true);
  app->Run(0.5);
  EXPECT_NEAR(source.volume(), 0.5f, 0.03f);
  app->Run(0.6);
  EXPECT_EQ(source.volume(), 0);
  EXPECT_FALSE(mus->isPlaying(7));
}

}  // namespace
}  // namespace media
