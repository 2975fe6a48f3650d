// Where interface objects end up, and what they draw there.
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui_fixture.h"

namespace engine {
namespace {

using support::kBlack;
using support::kBlue;
using support::kRed;
using UiLayout = UiFixture;

// The tests show layouts written as XML and compare screen rectangles, counted from the bottom
// left, or single pixels with values worked out by hand. After a change to the screen, to an
// object or to a text they run a step before looking again, while new offsets are read back at
// once. Here the bar is 1024 - 10 - 30 = 984 wide. The larger screen doubles the units, following
// the smaller ratio, 1536 / 768, so the bar becomes 3000 - 20 - 60 = 2920.
TEST_F(UiLayout, AnchorsFollowTheScreen) {
  Show(R"(<Object name="Bar"><Rect anchor="bottom-stretch" pivot="bottom" size="0 100" margins="10 0 30 0"/>
            <Object name="Knob"><Rect anchor="right" at="-50 0" size="40 20"/></Object>
          </Object>)");
  EXPECT_THAT(Area("Bar"), Covers(10, 0, 984, 100));
  EXPECT_THAT(Area("Knob"), Covers(924, 40, 40, 20));

  app->platform().device.screen = {.width = 3000, .height = 1536};
  app->Step();
  EXPECT_THAT(Area("Bar"), Covers(20, 0, 2920, 200));
  EXPECT_THAT(Area("Knob"), Covers(2800, 80, 80, 40));
}

TEST_F(UiLayout, OffsetsAndTheObjectsOwnPositionAgreeWithTheAnchors) {
  // The pivot is off centre on purpose of the check: the rectangle must depend on the offsets
  // alone, 1024 - 500 = 524 by 768 - 30 = 738.
  Show(R"(<Object name="Strip"><Rect anchor="stretch" pivot="0.2 0.9"/></Object>)");
  auto& strip = app->Get<UiRect>("Strip");
  strip.SetOffsetMin({250, 10});
  strip.SetOffsetMax({-250, -20});
  EXPECT_THAT(Area("Strip"), Covers(250, 10, 524, 738));

  strip.object().SetLocalPosition(strip.object().localPosition() + Vec3(5, 0, 0));
  // The object was moved directly, so a new layout is asked for. It must take the 5 units over
  // into the offsets instead of putting the object back.
  InvalidateLayout();
  app->Step();
  EXPECT_NEAR(strip.offsetMin().x, 255, 0.01);
  EXPECT_THAT(Area("Strip"), Covers(255, 10, 524, 738));
}

TEST_F(UiLayout, GroupsPlaceTheirActiveChildren) {
  Show(R"(<Object name="Row"><Rect anchor="bottom-left" pivot="bottom-left" size="0 50"/>
            <Row spacing="10" padding="5"/><ContentFitter width="true"/>
            <Object name="A"><Rect size="100 20"/></Object><Object name="B"><Rect size="30 40"/></Object>
          </Object>
          <Object><Rect anchor="bottom-left" pivot="bottom-left" size="210 110"/><Grid columns="2" rows="2" spacing="10"/>
            <Object name="C"><Rect/></Object><Object><Rect/></Object><Object name="D"><Rect/></Object>
          </Object>)");
  // The width is 5 + 100 + 10 + 30 + 5 = 150, which puts B at 5 + 100 + 10 = 115.
  EXPECT_THAT(Area("Row"), Covers(0, 0, 150, 50));
  EXPECT_THAT(Area("B"), Covers(115, 5, 30, 40));
  // A cell is (210 - 10) / 2 = 100 by (110 - 10) / 2 = 50. Cells fill row by row from the top, so
  // the third child, D, starts the lower row.
  EXPECT_THAT(Area("C"), Covers(0, 60, 100, 50));
  EXPECT_THAT(Area("D"), Covers(0, 0, 100, 50));

  app->Find("A").SetActive(false);
  app->Step();
  // A hidden child gives up its spacing too: 5 + 30 + 5 = 40.
  EXPECT_THAT(Area("Row"), Covers(0, 0, 40, 50));
  EXPECT_THAT(Area("B"), Covers(5, 5, 30, 40));
}

TEST_F(UiLayout, APanelGrowsWithItsWrappedText) {
  Show(R"(<Object name="Panel"><Rect size="300 0"/><Column padding="20" fill="true"/><ContentFitter height="true"/>
            <Object name="Text"><Rect/><Label size="20" text="Short"/><ContentFitter height="true"/></Object>
          </Object>)");
  // Two paddings of 20 and one line of 24. The longer text wraps to two lines, and the panel
  // follows its child's new height.
  EXPECT_FLOAT_EQ(Area("Panel").height, 40 + 24);

  auto& label = app->Get<Label>("Text");
  label.SetText("A sentence that is too long for a single line");
  app->Step();
  EXPECT_FLOAT_EQ(Area("Panel").height, 40 + 2 * 24);
  EXPECT_FALSE(label.IsClipped());
}

TEST_F(UiLayout, ImagesAreSlicedFilledFittedAndMasked) {
  // Row 0 is the top of the picture, so the red edges are at the top and on the left.
  pack.AddPng("gfx/framed", 30, 30, [](int x, int y) { return y < 10 || x < 10 ? kRed : kBlue; });
  Show(R"(<Object><Rect anchor="bottom-left" at="100 100" size="200 200"/><Image sprite="framed" slice="10"/></Object>
          <Object><Rect anchor="bottom-left" at="400 100" size="200 200"/>
            <Image sprite="framed" fillFrom="bottom" fill="0.5"/></Object>
          <Object><Rect anchor="bottom-left" at="700 100" size="200 100"/><Image sprite="framed" aspect="fit"/></Object>
          <Object><Rect anchor="bottom-left" at="100 500" size="50 50"/><Mask/><CanvasGroup alpha="0.5"/>
            <Object><Rect size="200 200"/><Image color="#ff0000"/></Object></Object>)");
  // The sliced border stays 10 wide, so y 170 is already blue, where plain stretching would still
  // show red. Filling cuts the picture instead of squeezing it: y 95 shows its middle and y 105
  // nothing. The fitted square is 100 wide and covers x 650 to 750. The mask ends at x 125, so 130
  // stays black.
  const std::pair<Vec2, Pixel> expected[] = {{{100, 195}, kRed}, {{100, 170}, kBlue},  {{5, 50}, kRed},
                                             {{400, 95}, kBlue}, {{400, 105}, kBlack}, {{640, 100}, kBlack},
                                             {{660, 100}, kRed}, {{130, 500}, kBlack}};
  for (const auto& [point, pixel] : expected) EXPECT_EQ(app->PixelAt(point), pixel) << point.x << " " << point.y;
  // Red at half alpha over black.
  EXPECT_NEAR(app->PixelAt({120, 500}).r, 128, 2);
}

}  // namespace
}  // namespace engine
