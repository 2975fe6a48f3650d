// Video sprites, on a real clip that is red, then green, and clear in its right half.
#include "media/fixture.h"
#include "media/video_texture.h"

namespace media {
namespace {

using support::kBlack;
using support::kGreen;
using support::kRed;
using testing::IsEmpty;

// Plays video sprites made from a one-second clip with sound and a red still picture, and judges
// them by their flags, by pixels seen on screen and by the host's list of videos still preparing.
// The constructor fills the pack and starts the program; a test then creates sprites through Video
// with the end rule it needs and moves time on with Run or Step.
class VideoTest : public MediaFixture {
 protected:
  // The pack has to be complete before Start. The name unlisted gets a still picture but no clip,
  // and absent gets neither; the last test relies on both.
  VideoTest() {
    pack.AddVideo("video/door", {.seconds = 1, .paint = [](int frame, int x, int) {
                                   return x >= 8 ? engine::Pixel{} : frame < 5 ? kRed : kGreen;
                                 }});
    pack.AddWav("snd/video/door", 1);
    pack.AddPng("gfx/VideoFF/door", 16, 16, kRed);
    pack.AddPng("gfx/VideoFF/unlisted", 16, 16);
    Start(R"(<OrvaneVideoWrapper Videos="video/door"/>)");
  }

  Sprite Video(SAEB saeb, std::string_view name = "door") {
    return SM::CreateVideoSprite({"Video"}, name, album, saeb);
  }
  static bool Sounds(Sprite video) { return video->object().Get<engine::AudioSource>()->IsPlaying(); }
};

TEST_F(VideoTest, PreparesPlaysWithSoundAndRestsOnItsLastFrame) {
  const Sprite video = Video(SAEB_STOP);
  video->SetPos(100, 100);
  video->Play();
  EXPECT_TRUE(video->isPlaying());
  EXPECT_THAT(host->preparing, testing::ElementsAre(video));
  // The still picture and the first frames are both red, so this holds before the clip is ready.
  EXPECT_EQ(Seen(103, 108), kRed);

  app->Run(0.8);
  EXPECT_THAT(host->preparing, IsEmpty());
  EXPECT_TRUE(video->IsVideoRunning() && Sounds(video));
  app->Run(0.3);
  EXPECT_FALSE(video->isPlaying());
  EXPECT_EQ(Seen(103, 108), kGreen);
  // 113 is 13 pixels into the sprite, in the clear half, so the background shows.
  EXPECT_EQ(Seen(113, 108), kBlack);
}

TEST_F(VideoTest, EndRulesAndLoopCounts) {
  const Sprite hiding = Video(SAEB_DISABLE), endless = Video(SAEB_LOOP), thrice = Video(SAEB_STOP);
  const Sprite restarting = Video(SAEB_INF);
  int finishes = 0;
  thrice->SetVideoLoopCount(3);
  thrice->m_VideoTexture->onFinished.Connect(*host, [&](VideoTexture&) { ++finishes; });
  for (const Sprite& video : {hiding, endless, thrice, restarting}) video->Play();
  app->Run(2.8);
  EXPECT_FALSE(hiding->isEnabled() || hiding->isPlaying());
  // Three passes take about 3 seconds: still running at 2.8, over at 4.8, with onFinished raised
  // once and not per pass.
  EXPECT_TRUE(thrice->isPlaying());
  app->Run(2);
  EXPECT_FALSE(thrice->isPlaying());
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(endless->isPlaying() && Sounds(endless));
  EXPECT_TRUE(restarting->isPlaying());

  hiding->Play();
  app->Run(0.2);
  EXPECT_TRUE(hiding->isEnabled() && hiding->isPlaying());
  app->Run(1);
  EXPECT_FALSE(hiding->isEnabled());
}

TEST_F(VideoTest, PausesAndFollowsTheTimeScale) {
  const Sprite video = Video(SAEB_STOP);
  video->Play();
  app->Run(0.2);
  video->PauseVideo(true);
  app->Run(2);
  EXPECT_FALSE(Sounds(video));
  // The two seconds are longer than the clip, which would be green by now had it run on.
  EXPECT_EQ(Seen(3, 8), kRed);
  video->PauseVideo(false);
  EXPECT_TRUE(video->isPlaying() && Sounds(video));
  engine::Clock::SetTimeScale(7);
  app->Step(12);
  EXPECT_FALSE(video->isPlaying());
}

TEST_F(VideoTest, AVideoStoppedOrDestroyedWhilePreparingNeverStarts) {
  const Sprite stopped = Video(SAEB_LOOP), destroyed = Video(SAEB_LOOP);
  stopped->Play();
  destroyed->Play();
  stopped->StopVideo();
  SM::DestroySprite(destroyed);
  app->Run(0.2);
  EXPECT_FALSE(stopped->isPlaying() || stopped->isEnabled());
  EXPECT_THAT(host->preparing, IsEmpty());
}

TEST_F(VideoTest, AFailedVideoCountsAsPlayingButIsNotWaitedFor) {
  const Sprite video = Video(SAEB_STOP, "unlisted");
  video->Play();
  app->Step(2);
  // Playing again must not report the failure again: both messages are counted once below.
  video->Play();
  EXPECT_TRUE(video->isPlaying());
  EXPECT_FALSE(video->IsVideoRunning());
  EXPECT_THAT(host->preparing, IsEmpty());
  EXPECT_EQ(app->Logged("Failed loading video clip video/unlisted"), 1);
  EXPECT_EQ(app->Logged("Error occured whire preparing video"), 1);

  EXPECT_THROW(Video(SAEB_STOP, "absent"), engine::ContentError);
  EXPECT_EQ(app->Find("Root").children().size(), 1u);
}

}  // namespace
}  // namespace media
