// Sparkles: small pictures that an object sheds, and that drift, twinkle and fade.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/quad_renderer.h"

namespace engine {

// Particles start within `box`, which is centred on the object and scaled with it, and from then on live in the space
// of the object's parent: a moving object leaves a trail, and its scale stretches no particle.
//
// SetEnabled switches only the picture on and off; a hidden system goes on playing. Every public field is a scene
// field of the same name:
//
//   <ParticleSystem order="4500" loop="false" duration="0.2" burst="24" rate="0" spread="360" startSpeed="120"/>
class ParticleSystem final : public Renderer {
 public:
  void Bind(Binder& bind) override;
  void Draw(DrawList& list, const Affine& worldToScreen) override;

  // Does not restart a system that is playing.
  void Play();
  // Sheds no more; those in flight live out their time.
  void Stop();
  // Removes those in flight.
  void Clear();
  // From Play until Stop, or until the last particle of a system that does not loop is gone.
  bool IsPlaying() const;
  std::size_t particleCount() const { return particles_.size(); }

  bool playOnCreate = true;
  bool loop = true;
  float duration = 1;  // seconds for which a system that does not loop sheds
  float rate = 20;     // particles a second
  int burst = 0;       // particles shed at once by Play
  Vec2 box{0};

  // A particle keeps the values that it started with.
  float startLifetime = 1;
  float startSpeed = 40;
  float startSize = 24;
  Color startColor;
  float direction = 90;  // degrees from the x axis towards the y axis
  float spread = 0;      // degrees of the fan around that direction
  float variety = 0.5F;  // the share by which a particle may be smaller and slower

  Vec2 gravity{0};
  float spin = 60;  // at most so many degrees a second, either way
  Color tint{1, 0.87F, 0.55F, 1};
  TexturePtr texture;  // none: a four-pointed star
  Blend blend = Blend::Additive;

 private:
  struct Particle {
    double born;
    float lifetime;
    Vec2 origin;
    Vec2 velocity;
    float size;
    float angle;
    float spin;
    Color color;
  };

  void OnCreate() override;
  void LateUpdate() override;
  void Shed(double born, Vec2 position);
  float Chance();

  std::deque<Particle> particles_;
  bool playing_ = false;
  bool burstDue_ = false;
  double startedAt_ = 0;
  double nextBirth_ = 0;
  Vec2 lastPosition_{0};
  std::uint32_t chance_ = 0;
};

}  // namespace engine
