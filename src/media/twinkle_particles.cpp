// A sparkle that spirals in towards a point, circles it for a while and goes.
#include "media/twinkle_particles.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/object.h"
#include "media/sprite_manager.h"

namespace media {

void TwinkleParticles::Init(engine::Vec2 center, float angle) {
  Center = center;
  Angle = angle;
  Place();
}

void TwinkleParticles::Update() {
  if (SM::IsGamePaused()) return;
  const float dt = engine::Clock::Delta();
  Angle += (contracting ? 2 : 1) * ANGSPEED * dt;
  if (contracting) {
    Distance -= dt * (Distance / STARTRADIUS * CONTRACTSPEED + ENDRADIUS);
    if (Distance <= ENDRADIUS) {
      Distance = ENDRADIUS;
      contracting = false;
      object().DestroyAfter(CIRCLETIME);
    }
  }
  Place();
}

void TwinkleParticles::Place() {
  object().SetLocalPosition({Center + Distance * engine::Vec2(std::cos(Angle), std::sin(Angle)), 0.5f});
}

}  // namespace media
