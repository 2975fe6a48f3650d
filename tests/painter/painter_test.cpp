// The painter, from small sources to the files of a pack.
#include <gmock/gmock.h>

#include "engine/texture.h"
#include "painter/draw/scope.h"
#include "painter/jobs.h"
#include "support/temp_folder.h"

namespace painter {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Turns small art sources into plans, pictures, clips and pack files, and compares them with
// numbers worked out by hand. Read writes the sources, loads a library from them and plans each
// work; Paint does the same and then writes the pack through a cache. The plans live in the
// fixture and the next Read or Paint replaces them, so a reference to a plan must not be used
// beyond that.
class Painter : public testing::Test {
 protected:
  // The plans of `works`, with a kit of two colours and an icon set of one ring.
  std::vector<Plan>& Read(const std::string& works) {
    folder_.Write("art/kit/kit.xml", R"(<art><colours wood="#864" mood_dusk="#888"/></art>)");
    folder_.Write("art/work.xml", "<art>" + works + "</art>");
    // A square from 100 to 400 with a square hole from 200 to 300. The inner path runs the other
    // way round, which keeps the hole open.
    const auto icons = folder_.Write(
        "icons.json",
        R"({"icons": {"gold-ring": {"body": "<path d=\"M100 100h300v300H100zm100 100v100h100V200z\"/>"}}})");
    library_ = std::make_unique<Library>(folder_.path() / "art", icons);
    plans_.clear();
    for (const Node work : library_->works()) plans_.push_back(PlanWork(*library_, work));
    return plans_;
  }

  PackResult Paint(const std::string& works, const std::string& pack = "pack", const std::string& cache = "cache") {
    return WritePack(ArtJobs(Read(works)), folder_.path() / pack, folder_.path() / cache);
  }

  // Pixels are stored row by row as 0xAARRGGBB, so a shift by 24 gives alpha, by 16 red, and the
  // lowest byte is blue.
  static uint32_t PixelAt(const Image& image, int x, int y) { return image.pixels.at(y * image.width + x); }

  support::TempFolder folder_;
  std::unique_ptr<Library> library_;
  std::vector<Plan> plans_;
};

TEST(Expressions, FollowPrecedenceVariablesAndTime) {
  Moment moment{.frame = 3, .frames = 12, .seconds = 2};
  Scope scope(moment, 0);
  scope.Set("w", 10);
  scope.Set("kind", "arch");
  // With w = 10: -10/2+1 = -4, 2*(10-1)%5 = 18%5 = 3, and nth counts from 0, so nth(1,7,8) is 8.
  EXPECT_EQ(scope.Substitute("M{-w/2+1 2*(w-1)%5}$kind {if(w>=10,nth(1,7,8),0)}"), "M-4 3arch 8");
  EXPECT_TRUE(scope.Holds("kind=round|arch"));
  EXPECT_FALSE(scope.Holds("w==9"));
  // The flag tells whether an expression depended on time. Nothing so far used t, so it must still
  // be false.
  EXPECT_FALSE(moment.read);
  // Frame 3 of 12 in 2 seconds: 3 / 12 * 2 = 0.5.
  EXPECT_EQ(scope.Evaluate("t"), 0.5);
  EXPECT_TRUE(moment.read);
  // In turn: a missing operand, an open bracket, an unknown name, a text used as a number, a
  // division by zero and one argument too many.
  for (const char* faulty : {"w+", "(1", "nobody", "kind", "1/0", "sin(1,2)"}) {
    EXPECT_THROW(scope.Evaluate(faulty), std::runtime_error) << faulty;
  }
}

TEST_F(Painter, ReportsEveryFaultWithItsLineAndNearNames) {
  const Plan& plan = Read(R"(<location n="0"><stamp name="loop"><loop/></stamp>
      <gold-rung at="1 2"/>
      <rect at="0 0 9 9 mauve"/>
      <overlay row="0"/>
      <loop/></location>)")[0];
  // One fault must not hide the next. Overlay row 0 belongs to location 69 and not to this one,
  // and the stamp that holds itself is reported where it is used.
  EXPECT_THAT(plan.errors, UnorderedElementsAre(AllOf(HasSubstr("work.xml:2:"), HasSubstr("gold-ring")),
                                                AllOf(HasSubstr("work.xml:3:"), HasSubstr("mauve")),
                                                AllOf(HasSubstr("work.xml:4:"), HasSubstr("location 69")),
                                                AllOf(HasSubstr("work.xml:5:"), HasSubstr("without end"))));
}

TEST_F(Painter, AnIconStandsOnItsFootAndIsBackedBehindItsHoles) {
  const auto& plans = Read(R"(<picture name="a" size="60 60"><gold-ring at="30 50 30" shadow="0"/></picture>
                              <picture name="b" size="60 60"><gold-ring at="30 50 30" shadow="0" holes="open"/></picture>)");
  const Image backed = plans[0].pictures[0].picture.RenderFrame(0, 1);
  // The ring stands with its foot at y = 50 and is 30 high, so it covers 20 to 50 with the hole
  // from 30 to 40. 35 lies in the hole, which is backed unless holes is open; 17 and 53 lie just
  // outside.
  for (const int y : {21, 35, 48}) EXPECT_EQ(PixelAt(backed, 30, y) >> 24, 255u) << y;
  for (const int y : {17, 53}) EXPECT_EQ(PixelAt(backed, 30, y), 0u) << y;
  EXPECT_EQ(PixelAt(plans[1].pictures[0].picture.RenderFrame(0, 1), 30, 35), 0u);
}

TEST_F(Painter, SpotsFollowTheDrawingAndTheTable) {
  const Plan& plan = Read(R"(<location n="1">
      <g at="100 200"><rect at="0 0 80 60 #fff" spot="3"/><circle at="0 0 300 #fff:glow"/></g>
      <spot row="27" at="1015 300 8 8"/>
      <spot row="177" points="0 0 50 0 100 1 100 100 50 101 0 100"/>
      <spot row="178" points="0 0 200 200 400 0 200 190"/></location>)")[0];
  using world::Point;
  // The rect moved by its group spans 100 to 180 and 200 to 260. Its 80 long sides get a point in
  // the middle, its 60 long ones do not, and the glow, which has no spot, adds nothing.
  EXPECT_THAT(plan.outlines.at(3), ElementsAre(Point{100, 200}, Point{140, 200}, Point{180, 200}, Point{180, 260},
                                               Point{140, 260}, Point{100, 260}));
  // Too small to hit, so it grows to 44 by 44 around its centre (1019, 304), giving y from 282 to
  // 326. In x it would reach 1041 and is pushed back to end at 1024.
  EXPECT_THAT(plan.outlines.at(27), ElementsAre(Point{980, 282}, Point{1024, 282}, Point{1024, 326}, Point{980, 326}));
  // Points at most 1 away from the line between their neighbours are dropped, here (50, 0) and
  // (50, 101).
  EXPECT_THAT(plan.outlines.at(177), ElementsAre(Point{0, 0}, Point{100, 1}, Point{100, 100}, Point{0, 100}));
  // The mean point is (200, 97.5), but at x = 200 this thin shape covers just y from 190 to 200.
  EXPECT_THAT(plan.warnings, testing::Contains(HasSubstr("spot 178 does not contain its mean point")));
}

TEST_F(Painter, AnOverlayIsLitLikeTheBackdropBehindIt) {
  const Plan& plan = Read(R"(<location n="0"><rect at="0 0 1024 600 #666"/><lit><rect at="743 0 300 600 #fff"/></lit>
      <overlay row="166"><backdrop/></overlay></location>)")[0];
  Picture backdrop = plan.pictures[0].picture;
  backdrop.opaque = false;  // without grain
  const Image whole = backdrop.RenderFrame(0, 1), overlay = plan.pictures.back().picture.RenderFrame(0, 1);
  // The overlay starts at (719, 402), so the light's edge at 743 falls on its column 24: column 44
  // is lit and column 4 is not.
  EXPECT_GT(PixelAt(overlay, 44, 30) & 255, (PixelAt(overlay, 4, 30) & 255) + 50);
  for (const int x : {0, 10, 40, 47}) EXPECT_NEAR(PixelAt(overlay, x, 30) & 255, PixelAt(whole, 719 + x, 432) & 255, 2);
}

// Clicks are tested against the alpha.
TEST_F(Painter, ALitPictureReachesTheEngineWithItsAlphaExact) {
  Paint(R"(<picture name="p" size="40 30" mood="dusk"><circle at="20 15 14 wood:soft"/></picture>)");
  const Image painted = plans_[0].pictures[0].picture.Render();
  const engine::TexturePtr read = engine::Texture::FromFile(folder_.path() / "pack/gfx/p.hd.webp");
  ASSERT_TRUE(read && read->width() == painted.width && read->height() == painted.height);
  for (size_t i = 0; i < painted.pixels.size(); ++i) ASSERT_EQ(read->Pixels()[i].a, painted.pixels[i] >> 24) << i;
  // The file has twice the size of the source, which puts the centre (20, 15) at (40, 30). Colour
  // may be off a little, alpha may not.
  EXPECT_NEAR(read->At(40, 30).r, PixelAt(painted, 40, 30) >> 16 & 255, 4);
}

TEST_F(Painter, AClipMovesOverItsStillLayers) {
  const Clip& clip = Read(R"(<clip name="c" size="64 16" seconds="1"><rect at="0 12 64 4 #0f0"/>
      <rect at="0 0 8 8 #f00" move="50 0"/></clip>)")[0]
                         .clips[0]
                         .clip;
  // The resting rect is kept as a single image, the moving one as an image for each of the 12
  // frames.
  EXPECT_THAT(clip.shots[0].layers, ElementsAre(testing::SizeIs(1), testing::SizeIs(12)));
  const Image last = ClipRenderer(clip).Render(11);
  // The move is complete on the last frame: 0 + 50 puts the rect at 50 to 58.
  EXPECT_EQ(PixelAt(last, 54, 4), 0xffff0000);
  EXPECT_EQ(PixelAt(last, 4, 4), 0u);
  EXPECT_EQ(PixelAt(last, 4, 14), 0xff00ff00);
}

TEST_F(Painter, RepaintsOnlyWhatChangedAndAlwaysTheSameBytes) {
  const std::string clip =
      R"x(<clip name="c" size="33 33"><circle times="4" at="rnd(0,30) 9 5 wood" bob="4"/></clip>)x";
  const std::string plain = R"(<picture name="p" size="40 20"><text at="20 15">Inn</text></picture>)";
  const std::string german = R"(<picture name="p" size="40 20"><text at="20 15" de="Krug">Inn</text></picture>)";
  EXPECT_THAT(Paint(clip + german).errors, IsEmpty());
  // A fresh pack and cache force a second painting, so equal files prove that even rnd repeats
  // itself.
  Paint(clip + german, "again", "other cache");
  for (const std::string file : {"/video/c.webm", "/gfx/VideoFF/c.png", "/gfx/p.hd.png", "/gfx/p_de.hd.png"}) {
    // Two missing files would compare equal too.
    EXPECT_NE(folder_.Read("pack" + file), "") << file;
    EXPECT_EQ(folder_.Read("pack" + file), folder_.Read("again" + file)) << file;
  }

  // Without its German text the picture's main file is unchanged, so nothing is painted, but the
  // leftover German file is removed.
  EXPECT_EQ(Paint(clip + plain).painted, 0);
  EXPECT_FALSE(folder_.Has("pack/gfx/p_de.hd.png"));
  EXPECT_EQ(Paint(clip + R"(<picture name="p" size="40 20"/>)").painted, 1);
  EXPECT_NE(folder_.Read("pack/gfx/p.hd.png"), folder_.Read("again/gfx/p.hd.png"));
  EXPECT_THAT(Paint(plain + plain).errors, ElementsAre(HasSubstr("twice")));
}

}  // namespace
}  // namespace painter
