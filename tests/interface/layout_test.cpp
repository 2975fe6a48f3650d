// The layout and video components by themselves, with numbers other than those of the shipped scenes.
#include <gmock/gmock.h>

#include "app/registry.h"
#include "devices.h"
#include "engine/camera.h"
#include "engine/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace interface {
namespace {

using engine::Label;
using engine::UiRect;
using engine::Vec2;
using platform::Device;
using testing::IsEmpty;

class Layout : public testing::Test {
 protected:
  // The old app goes first, because it was made from the pack that is about to change. References
  // taken from an earlier call are dead after the next one.
  support::App& Show(std::string_view objects, Device device = {}) {
    app_.reset();
    pack.AddScene("Test", objects);
    app_.emplace(pack, support::AppOptions{app::MakeRegistry(), device});
    app_->Load("Test");
    app_->Step();
    EXPECT_THAT(app_->Errors(), IsEmpty());
    return *app_;
  }

  // Declared before app_ and therefore destroyed after it, so the pack outlasts the app that was
  // built from it.
  support::Pack pack;

 private:
  std::optional<support::App> app_;
};

TEST_F(Layout, TheCameraKeepsToTheTopOfANarrowScreen) {
  // The height is the aspect over the threshold of 1.6, with the aspect held at 1.2 or more: 1024
  // by 768 gives 1.333 / 1.6 = 5/6, and a square gives 1.2 / 1.6 = 0.75. Screens wider than the
  // threshold stay at 1.
  const std::pair<Device, float> cases[] = {
      {Window(1024, 768), 5.F / 6}, {Window(800, 800), 0.75F}, {Window(1920, 1080), 1}, {Device::Phone(), 1}};
  for (const auto& [device, height] : cases) {
    auto& app =
        Show(R"(<Object name="Eye"><Camera/><CameraAspectController aspectThreshold="1.6" minAspect="1.2"/></Object>)",
             device);
    const engine::Rect viewport = app.Get<engine::Camera>("Eye").viewport;
    EXPECT_NEAR(viewport.height, height, 1e-5);
    EXPECT_NEAR(viewport.max().y, 1, 1e-5);
  }
}

TEST_F(Layout, TheSceneRootGrowsWithTheAspectAsFarAsTheLocationAllows) {
  pack.AddScene(
      "Place",
      R"(<Object><SceneAspectOverrides MaxAspectRatioOverride="1.8" AspectRatioPivotOverride="0.5"/></Object>)");
  auto& app = Show(R"(<Object name="Root"><SceneRootAspectController aspectThreshold="1.5" maxAspect="2" baseScaleY="1"
                                                                    yRange="10" pivotY="1"/></Object>)",
                   Window(2400, 1000));
  const engine::Object& root = app.Find("Root");
  // The aspect of 2.4 is capped at 2, and 2 / 1.5 = 4/3. The root moves by the growth times yRange
  // times pivotY: 1/3 * 10 * 1.
  EXPECT_NEAR(root.localScale().y, 4.F / 3, 1e-4);
  EXPECT_NEAR(root.localPosition().y, 10.F / 3, 1e-4);

  engine::Scenes::Load("Place", engine::LoadMode::Additive);
  app.Step();
  // The added scene lowers the cap to 1.8 and the pivot to 0.5, so the scale is 1.8 / 1.5 = 1.2
  // and the shift 0.2 * 10 * 0.5 = 1.
  EXPECT_NEAR(root.localScale().y, 1.2, 1e-4);
  EXPECT_NEAR(root.localPosition().y, 1, 1e-4);

  app.platform().device = Window(1400, 1000);
  app.Step();
  // An aspect of 1.4 is below the threshold, where the root rests at its base scale and does not
  // shrink further.
  EXPECT_EQ(root.localScale().y, 1);
  EXPECT_EQ(root.localPosition().y, 0);
}

TEST_F(Layout, APanelShrinksIntoTheSafeArea) {
  auto& app = Show(R"(<Object><Rect/><Canvas match="height"/>
                        <Object name="Safe"><Rect anchor="stretch" pivot="top-left"/><SafeAreaController/></Object>
                      </Object>)",
                   {{2400, 1080, 400, {80, 50, 2200, 980}}, false});
  const engine::Rect area = app.Get<UiRect>("Safe").screenRect();
  EXPECT_NEAR(area.x, 80, 0.1);
  EXPECT_NEAR(area.y, 50, 0.1);
  EXPECT_NEAR(area.width, 2200, 0.1);
  // Three sides keep to the safe area, but the fourth runs on to the edge of the screen: 1080 - 50
  // = 1030, where the safe height is 980.
  EXPECT_NEAR(area.height, 1030, 0.1);
}

TEST_F(Layout, TheOneShotComponentsTellPhonesFromTablets) {
  pack.AddFonts();
  for (const bool phone : {true, false}) {
    auto& app = Show(R"(<Object name="Canvas"><Rect/><Canvas match="height" reference="1024 1080"/>
        <Object name="Hidden"><MobileEnabler enabledOnNonMobile="true" hideOnly="true"/></Object>
        <Object name="Gone"><MobileEnabler enabledOnMobile="true"/></Object>
        <Object name="Foreign"><PlatformEnabler iOS="true" Desktop="true"/></Object>
        <Object name="Aid"><SafeAreaHelper/></Object>
        <Object name="Text"><Rect/><Label size="20"/><MobileFontScaler mobileFontSize="30"/><MobilePivot pivot="0 1"/>
          <MobileScaler scale="2" androidScaleOverride="3"/><PlatformMover Android_Tablet="true" delta="5 6"/></Object>
        <Object name="Pushed"><Rect/><MobileSafeAreaButtonPusher left="0.5" right="1" top="1"/></Object>
      </Object>)",
                     phone ? Device::Phone() : Device::Tablet());
    const engine::Object& canvas = app.Find("Canvas");
    // With hideOnly the object stays in the tree, inactive; without it the object is removed,
    // hence the comparison with null. Foreign names iOS and desktop but not Android, and is gone
    // on both devices.
    EXPECT_EQ(app.Find("Hidden").activeSelf(), !phone);
    EXPECT_EQ(canvas.Find("Gone") != nullptr, phone);
    EXPECT_EQ(canvas.Find("Foreign"), nullptr);
    EXPECT_EQ(canvas.Find("Aid"), nullptr);
    EXPECT_EQ(app.Get<Label>("Text").style().size, phone ? 30 : 20);
    EXPECT_EQ(app.Get<UiRect>("Text").pivot(), phone ? Vec2(0, 1) : Vec2(0.5));
    // On the phone the Android override of 3 wins over the general scale of 2.
    EXPECT_EQ(app.Find("Text").localScale().x, phone ? 3 : 1);
    EXPECT_EQ(app.Get<UiRect>("Text").anchoredPosition(), phone ? Vec2(0) : Vec2(5, 6));
    EXPECT_NEAR(app.Get<UiRect>("Pushed").anchoredPosition().x, phone ? 55 : 0, 0.01);
  }
}

TEST_F(Layout, SubtitlesFollowTheVideoAndTheSkipLabelFadesUntilATouch) {
  pack.AddFonts();
  pack.AddVideo("video/story", {.seconds = 6});
  pack.Write("texts/en/story.xml", R"(<Texts><Text key="a">First</Text><Text key="b">Second</Text></Texts>)");
  auto& app = Show(R"(<Object><Rect/><Canvas/><VideoPlayer clip="video/story" playOnCreate="true"/>
        <SubtitleManager videoPlayer="." subtitle="Line">
          <Subtitle localizationKey="a" appearAtTime="0" duration="3"/>
          <Subtitle localizationKey="b" appearAtTime="2" duration="3"/>
        </SubtitleManager>
        <Object name="Line"><Label text="left over"/></Object>
        <Object name="Skip"><Label/><VideoSkipButton text="." initialTime="3" fadeTime="1"/></Object>
      </Object>)");
  const Label& line = app.Get<Label>("Line");
  const Label& skip = app.Get<Label>("Skip");
  EXPECT_EQ(skip.color.a, 1);
  app.Run(2.5);
  // At 2.5 seconds both subtitles are due, and the earlier one keeps the line until it ends at 3.
  // The label's fade is over at initialTime, so it runs from 2 to 3 and is halfway here.
  EXPECT_EQ(line.text(), "First");
  EXPECT_NEAR(skip.color.a, 0.5, 0.05);
  app.Run(1);
  EXPECT_EQ(line.text(), "Second");
  EXPECT_EQ(skip.color.a, 0);
  app.Run(2);
  // By 5.5 seconds the second subtitle has ended, at 5, and the line is emptied although the video
  // lasts 6.
  EXPECT_EQ(line.text(), "");
  app.TouchDown({1, 1});
  EXPECT_EQ(skip.color.a, 1);
}

}  // namespace
}  // namespace interface
