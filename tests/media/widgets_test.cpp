// The sparkle and the immediate-mode widgets.
#include "media/widgets.h"

#include <glm/geometric.hpp>

#include "media/fixture.h"
#include "media/twinkle_particles.h"

namespace media {
namespace {

using WidgetsTest = MediaFixture;

// Drives single components on a started program, through the clock for the sparkle and through
// mouse and keys for the widgets, and reads the results from their public fields.
TEST_F(WidgetsTest, ASparkleSpiralsInCirclesAndGoes) {
  Start();
  const engine::Handle<engine::Object> sparkle = &engine::Scenes::CreateObject("Sparkle");
  sparkle->Add<TwinkleParticles>().Init({100, 50}, 0);
  // Init places it at once, 800 to the right of its centre: 100 + 800 = 900.
  EXPECT_EQ(sparkle->localPosition(), engine::Vec3(900, 50, 0.5f));
  app->Run(4.5);
  EXPECT_NEAR(glm::distance(sparkle->worldPosition(), {100, 50}), 60, 0.01);
  app->Run(0.7);
  EXPECT_FALSE(sparkle);
}

TEST_F(WidgetsTest, TheSliderAndTheNameFieldReportToTheirOwner) {
  Start();
  auto& slider = app->Find("Root").Add<GuiHSlider>();
  slider.hsrect = {100, 0, 200, 20};
  app->MoveMouse({200, 758});
  app->MouseDown();
  // The slider spans x from 100 to 300, so a press at 200 gives (200 - 100) / 200 = 0.5.
  EXPECT_NEAR(slider.hsvalue, 0.5f, 0.001f);
  EXPECT_EQ(slider.hsoldvalue, 0);
  app->MouseUp();

  auto& field = app->Find("Root").Add<PlayerNameTextField>();
  field.maxlen = 4;
  app->Step(2);
  app->Type("Nellie");
  app->Press(engine::Key::Escape);
  EXPECT_EQ(field.tfstring, "Nell");
  EXPECT_TRUE(field.cancel && !field.ok);
}

}  // namespace
}  // namespace media
