// Where particles go, and for how long a system plays.
#include "engine/particles.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "support/app.h"

namespace engine {
namespace {

// The tests load a scene with one particle system, let the app run for a set time, and compare
// particle counts and drawn quads with numbers worked out from rate, lifetime, speed and size.
// Load builds the pack, the app and the scene in that order and returns the system, so it has to
// come first in a test.
class ParticlesTest : public testing::Test {
 protected:
  // The camera is placed so that the world's coordinates are the screen's.
  ParticleSystem& Load(const std::string& sparkles) {
    pack_.AddScene("Test", R"(<Object name="Camera" position="512 384"><Camera/></Object>)" + sparkles);
    app_.emplace(pack_);
    app_->Load("Test");
    return app_->Get<ParticleSystem>("Sparkles");
  }

  support::Pack pack_;
  std::optional<support::App> app_;
};

// A box of 1 times scale 200 spawns over x 400 to 600, and speed 40 for 2 seconds carries a
// particle 80 up from y 100. The strip adds a margin of 1 on each side.
TEST_F(ParticlesTest, TheObjectsScaleWidensTheStripButNoParticle) {
  Load(R"(<Object name="Sparkles" position="500 100" scale="200 1 1">
            <ParticleSystem box="1 0" rate="50" startSpeed="40" startLifetime="2" startSize="20"/></Object>)");
  app_->Run(5);
  const DrawList list = app_->Draw();
  // The run outlasts the lifetime, so births and deaths balance at 50 * 2 = 100.
  EXPECT_NEAR(list.quads().size(), 100, 3);
  Rect strip{399, 99, 202, 82};
  int inLeftQuarter = 0;
  for (const Quad& quad : list.quads()) {
    const Vec2 centre = (quad.corners[0] + quad.corners[2]) / 2.F;
    EXPECT_TRUE(strip.Contains(centre)) << centre.x << " " << centre.y;
    EXPECT_LE(glm::distance(quad.corners[0], quad.corners[1]), 20.01F);
    inLeftQuarter += centre.x < 450;
  }
  // An even spread would put about 25 of the 100 here.
  EXPECT_GT(inLeftQuarter, 10);
}

TEST_F(ParticlesTest, AHiddenSystemGoesOnPlayingAndAStoppedOneRunsOut) {
  ParticleSystem& system = Load(R"(<Object name="Sparkles" position="500 100"><ParticleSystem rate="30"/></Object>)");
  system.SetEnabled(false);
  app_->Run(60);
  EXPECT_TRUE(system.IsPlaying());
  EXPECT_TRUE(app_->Draw().quads().empty());
  system.SetEnabled(true);
  app_->Step();
  EXPECT_NEAR(system.particleCount(), 30, 2);

  system.Stop();
  EXPECT_FALSE(system.IsPlaying());
  app_->Run(0.5);
  // No births follow Stop, so half a second later half of the 30 are left.
  EXPECT_NEAR(system.particleCount(), 15, 2);
  system.Clear();
  app_->Step();
  EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticlesTest, ABurstIsOverAfterItsDurationAndLifetime) {
  ParticleSystem& system = Load(R"(<Object name="Sparkles">
      <ParticleSystem loop="false" duration="0.2" rate="0" burst="12" startLifetime="0.8"/></Object>)");
  app_->Run(0.7);
  EXPECT_EQ(system.particleCount(), 12);
  EXPECT_TRUE(system.IsPlaying());
  // Now at 1.05 seconds, past duration plus lifetime, 0.2 + 0.8.
  app_->Run(0.35);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.IsPlaying());
}

}  // namespace
}  // namespace engine
