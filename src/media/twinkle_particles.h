// A sparkle that spirals in towards a point, circles it for a while and goes.
#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace media {

class TwinkleParticles final : public engine::Component {
 public:
  static constexpr float STARTRADIUS = 800;
  static constexpr float ENDRADIUS = 60;
  static constexpr float ANGSPEED = 3;  // radians per second
  static constexpr float CONTRACTSPEED = 800;
  static constexpr float CIRCLETIME = 3;

  // The sparkle comes from the direction `angle`, in radians.
  void Init(engine::Vec2 center, float angle);

 private:
  void Update() override;
  void Place();

  engine::Vec2 Center{0};
  float Angle = 0;
  bool contracting = true;
  float Distance = STARTRADIUS;
};

}  // namespace media
