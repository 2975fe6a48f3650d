// Real video files, played into a texture.
#include "engine/video.h"

#include <gmock/gmock.h>

#include "engine/scenes.h"
#include "support/app.h"

namespace engine {
namespace {

using support::VideoFixture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each frame tells its number in its red channel.
Pixel Numbered(int frame, int, int) { return {static_cast<std::uint8_t>(frame), 0, 0, 255}; }

class VideoTest : public testing::Test {
 protected:
  VideoPlayer& Open(const VideoFixture& video) {
    pack_.AddVideo("video/clip", video);
    pack_.AddScene("Story", R"(<Object name="Video"><VideoPlayer clip="video/clip"/><VideoScreen/></Object>)");
    app_.emplace(pack_);
    app_->Load("Story");
    auto& player = app_->Get<VideoPlayer>("Video");
    // Connected before a test adds its own listener, so ends_ is already counted when that one
    // runs.
    player.loopPointReached.Connect(player, [this] { ++ends_; });
    return player;
  }

  // Reads the frame number back from the red channel, which holds for videos painted by Numbered.
  static int ShownFrame(const VideoPlayer& player) { return player.target->At(8, 8).r; }

  support::Pack pack_;
  std::optional<support::App> app_;
  int ends_ = 0;
};

TEST_F(VideoTest, PlaysToItsEndEventAndKeepsTheLastFrame) {
  VideoPlayer& player = Open({.paint = Numbered});
  player.Prepare();
  // Preparing is not finished within the call; it takes until the next step.
  EXPECT_FALSE(player.IsPrepared());
  app_->Step();
  EXPECT_TRUE(player.IsPrepared());

  player.Play();
  // Half a frame ahead, so the checks below fall in the middle of a frame, at 0.05, 0.15 and so
  // on, and not on a boundary.
  app_->Run(0.05);
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_EQ(ShownFrame(player), frame);
    EXPECT_EQ(ends_, 0);
    app_->Run(0.1);
  }
  // Two more seconds must bring neither a second end event nor a change of picture.
  app_->Run(2);
  EXPECT_EQ(ends_, 1);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(ShownFrame(player), 9);

  // Playing again after the end starts from the first frame, which is there at once.
  player.Play();
  EXPECT_EQ(ShownFrame(player), 0);
  EXPECT_THAT(app_->Lines(), IsEmpty());
}

TEST_F(VideoTest, FollowsItsSpeedAndPausesAndCatchesUpAfterGoingUnseen) {
  VideoPlayer& player = Open({.seconds = 6, .paint = Numbered});
  player.speed = 7;
  player.Play();
  EXPECT_EQ(ShownFrame(player), 0);
  app_->Run(0.65);
  player.Pause();
  app_->Run(3);
  // Speed 7 for 0.65 seconds gives 4.55, and the pause adds nothing. At ten frames a second that
  // is frame 45, reached without any frame between being looked at.
  EXPECT_NEAR(player.time(), 4.55, 0.001);
  EXPECT_EQ(ShownFrame(player), 45);

  player.speed = 1;
  player.Play();
  app_->Run(1);
  // One more second at normal speed leads to 5.55.
  EXPECT_EQ(ShownFrame(player), 55);
}

TEST_F(VideoTest, LoopsUntilAListenerPausesItOnTheLastFrame) {
  VideoPlayer& player = Open({.paint = Numbered});
  player.loop = true;
  player.loopPointReached.Connect(player, [&] {
    // Pausing inside the end event must hold frame 9 before the loop goes back to frame 0.
    if (ends_ == 3) player.Pause();
  });
  player.Play();
  app_->Run(0.85);
  EXPECT_EQ(ShownFrame(player), 8);
  app_->Run(0.4);
  // 1.25 seconds in all, which is 0.25 into the second round.
  EXPECT_EQ(ShownFrame(player), 2);
  app_->Run(5);
  EXPECT_EQ(ends_, 3);
  EXPECT_TRUE(player.IsPaused());
  EXPECT_EQ(ShownFrame(player), 9);
}

TEST_F(VideoTest, ATextureOutlivesAPlayerThatItsListenerDestroyed) {
  VideoPlayer& player = Open({.paint = Numbered});
  player.loop = true;
  player.loopPointReached.Connect(player, [&] { player.object().Destroy(); });
  player.Play();
  // The test needs its own share of the texture, because player must not be touched once the
  // listener has destroyed it.
  const TexturePtr picture = player.target;
  app_->Run(3);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(picture->At(8, 8).r, 9);
}

TEST_F(VideoTest, Vp9KeepsItsAlphaAtAnOddSize) {
  const auto leftHalf = [](int, int x, int) {
    // The opaque part ends at x 16. The samples at 4 and 28 keep clear of that edge, where lossy
    // coding blurs the alpha.
    return Pixel{200, 100, 40, static_cast<std::uint8_t>(x < 16 ? 255 : 0)};
  };
  VideoPlayer& player = Open({.width = 33, .height = 21, .paint = leftHalf, .codec = VideoFixture::Codec::Vp9});
  player.Play();
  app_->Run(0.5);
  const Pixel solid = player.target->At(4, 10);
  EXPECT_NEAR(solid.r, 200, 4);
  EXPECT_NEAR(solid.g, 100, 4);
  EXPECT_NEAR(solid.b, 40, 4);
  EXPECT_GE(solid.a, 252);
  EXPECT_LE(player.target->At(28, 10).a, 3);
}

TEST_F(VideoTest, AScreenShowsItUnstretched) {
  Open({}).Play();
  // The square picture is scaled to 768 by 768, which leaves bars of (1024 - 768) / 2 = 128 on
  // both sides.
  EXPECT_EQ(app_->PixelAt({127, 384}), support::kBlack);
  EXPECT_EQ(app_->PixelAt({128, 0}), support::kWhite);
  EXPECT_EQ(app_->PixelAt({895, 767}), support::kWhite);
}

TEST_F(VideoTest, NothingIsDecodedUntilItIsDrawnAndAFailureThenIsBlamedOnce) {
  VideoPlayer& player = Open({});
  // The file is spoilt after loading. Playing alone logs nothing, since the frames are first
  // needed when PixelAt draws.
  pack_.Write("video/clip.mkv", "no longer a video");
  player.Play();
  app_->Run(0.5);
  EXPECT_THAT(app_->Errors(), IsEmpty());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(app_->PixelAt({512, 384}), support::kBlack);
    app_->Run(0.2);
  }
  // Three drawings give one error, and the clock still runs on to the end event at 1 second.
  EXPECT_THAT(app_->Errors(), ElementsAre(HasSubstr("clip.mkv")));
  EXPECT_EQ(ends_, 1);
}

TEST_F(VideoTest, AnUndecodableFileIsNamedAndHoldsNobodyUp) {
  pack_.Write("video/broken.webm", "not a video");
  VideoPlayer& player = Open({});
  player.SetClip(VideoClip::Load("video/broken"));
  player.loop = true;
  player.Play();
  app_->Step(3);
  // A clip that cannot be decoded reports its end once, even with loop set, so whatever waits for
  // that event can go on.
  EXPECT_EQ(ends_, 1);
  EXPECT_THAT(app_->Errors(), ElementsAre(HasSubstr("broken.webm")));
}

}  // namespace
}  // namespace engine
