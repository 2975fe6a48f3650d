// The click filter, the key filter and the input mode.
#include "bridge/input_wrapper.h"

#include <gtest/gtest.h>

#include "bridge/game_api.h"
#include "bridge/input_mode_controller.h"
#include "engine/scenes.h"
#include "support/app.h"

namespace bridge {
namespace {

using engine::kLeftButton;
using platform::Device;

// Steps the filter as the game controller does, and spells out what it reports: Down, Held, Up.
class Reader final : public engine::Component {
 public:
  // One letter for each frame in which the filter reports the button; other frames add nothing.
  std::string clicks;

 private:
  void Update() override {
    // The mode is brought up to date first, so the filter works with this frame's device.
    InputModeController::Update();
    InputWrapper::Update();
    // The button must still count as held in the frame of its release, or no U would be written.
    if (!InputWrapper::GetMouseButton(kLeftButton)) return;
    clicks += InputWrapper::GetMouseButtonDown(kLeftButton) ? 'D'
              : InputWrapper::GetMouseButtonUp(kLeftButton) ? 'U'
                                                            : 'H';
  }
};

struct Filter : support::App {
  // The reader is a member and exists before this body runs, so these two steps already include
  // it.
  explicit Filter(Device device) : App({.device = device}) { Step(2); }

  std::string Clicks() {
    // Six frames leave room for a whole click of four letters. Taking the letters out lets a test
    // check several clicks in turn.
    Step(6);
    return std::exchange(reader.clicks, "");
  }

  Reader& reader = engine::Scenes::CreateObject("Reader").Add<Reader>();
};

TEST(InputWrapper, ReportsAShortStillPressOnItsRelease) {
  struct Case {
    double seconds;
    float wander;
    const char* clicks;
  };
  // The limits lie between 17 and 18 pixels and between 0.3 and 1.2 seconds; passing either one is
  // enough to lose the click.
  for (const Case& press : {Case{0.3, 0, "DHHU"}, {0.3, 17, "DHHU"}, {0.3, 18, ""}, {1.2, 0, ""}}) {
    SCOPED_TRACE(testing::Message() << press.seconds << " s, " << press.wander << " px");
    Filter app(Device::Desktop());
    app.MoveMouse({100, 100});
    app.MouseDown();
    app.MoveMouse({100 + press.wander, 100});
    // Back at the start before the release, so the filter has to remember the farthest point and
    // not just compare the two ends.
    app.MoveMouse({100, 100});
    app.Run(press.seconds);
    // Nothing may be reported while the button is down, since the press can still turn out too
    // long.
    EXPECT_EQ(app.reader.clicks, "");
    // An empty expectation stands for a spoilt press, which must be known as cancelled before the
    // release.
    EXPECT_EQ(InputWrapper::IsMouseDownCancelled(), *press.clicks == '\0');
    app.MouseUp();
    EXPECT_EQ(app.Clicks(), press.clicks);
  }
}

TEST(InputWrapper, APressRightAfterAReleaseIsAClickToo) {
  Filter app(Device::Desktop());
  for (int click = 0; click < 2; ++click) {
    app.MouseDown();
    app.MouseUp();
  }
  // The second click cuts the first one short: DH without its U, then a full DHHU.
  EXPECT_EQ(app.Clicks(), "DHDHHU");
}

TEST(InputWrapper, ASecondFingerSpoilsTheTapAndDoesNotBeginOne) {
  Filter app(Device::Tablet());
  app.Tap({100, 100});
  EXPECT_EQ(app.Clicks(), "DHHU");

  app.TouchDown({100, 100}, 0);
  app.TouchDown({300, 100}, 1);
  app.TouchUp({100, 100}, 0);
  app.Step(3);
  // The finger that is left came second, so it does not count as a single touch although it is now
  // alone.
  EXPECT_FALSE(InputWrapper::IsSingleTouchDown());
  app.TouchUp({300, 100}, 1);
  // The spoilt tap brings a closing U but no D, so nothing sees a new click begin.
  EXPECT_EQ(app.Clicks(), "U");
}

TEST(InputWrapper, ADraggedItemIsDroppedWithAClickHoweverLongAndFar) {
  Filter app(Device::Tablet());
  app.TouchDown({100, 100});
  app.TouchMove({100, 300});
  // Sent when the finger has already moved 200 pixels; from here on neither the way nor the five
  // seconds may cost the click.
  InputWrapper::OnNotifyMessage(NOTIFY_TOUCH_ITEM_DRAG_MODE);
  app.TouchMove({900, 900});
  app.Run(5);
  app.TouchUp({900, 900});
  EXPECT_EQ(app.Clicks(), "DHHU");

  // The same kind of movement without the message gives no click, so the drag mode must have ended
  // with the release.
  app.Swipe({100, 100}, {900, 900});
  EXPECT_EQ(app.Clicks(), "");
}

TEST(InputWrapper, PassesTheRightButtonAndSpaceButNoOtherKey) {
  Filter app(Device::Desktop());
  app.MouseDown(engine::kRightButton);
  EXPECT_TRUE(InputWrapper::GetMouseButtonDown(engine::kRightButton));
  for (const engine::Key key : {engine::Key::Space, engine::Key::Escape, engine::Key::F12}) {
    app.KeyDown(key);
    // Space passes as a held key only; the check below expects no key-down report, not even for
    // Space.
    EXPECT_EQ(InputWrapper::GetKey(key), key == engine::Key::Space);
    EXPECT_FALSE(InputWrapper::GetKeyDown(key));
  }
}

TEST(InputModeController, FollowsTheDeviceThatIsInUse) {
  Filter app(Device::Desktop());
  EXPECT_TRUE(InputModeController::IsMouse());
  app.TouchDown({100, 100});
  // Scrolling during a touch must neither switch back to the mouse nor be reported.
  app.Scroll(1);
  EXPECT_TRUE(InputModeController::IsTouch());
  EXPECT_EQ(InputWrapper::GetMouseScrollDelta().y, 0);
  app.TouchUp({100, 100});
  // The steps in here also give the mode time to return to the mouse, which the next line expects.
  EXPECT_EQ(app.Clicks(), "DHHU");
  EXPECT_TRUE(InputModeController::IsMouse());
  // One switch to touch and one back; starting in mouse mode is not logged as a switch.
  EXPECT_EQ(app.Logged("switching input mode"), 2);
}

}  // namespace
}  // namespace bridge
