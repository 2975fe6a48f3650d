// Sparkles. A particle's place follows from its age, so a frame that is not drawn only sheds and forgets them.
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/service.h"

namespace engine {
namespace {

// Sheds particles over time and draws each one from the data it was born with. LateUpdate drops
// the expired ones and calls Shed for the burst and for the steady stream; Draw works out place,
// size and colour from the age and changes no particle. Play sets the times that LateUpdate counts
// from, and OnCreate seeds the generator behind Chance. Systems without a texture of their own
// share the star in Sparkles.
constexpr float kPi = std::numbers::pi_v<float>;

void PaintStar(std::span<Pixel> pixels, int size) {
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      // Pixel centres are mapped to -1..1 and folded by abs, which makes the star symmetric: at
      // size 64, column 0 gives 0.984 and column 32 gives 0.016.
      const float x = std::abs((column + 0.5F) * 2 / size - 1);
      const float y = std::abs((row + 0.5F) * 2 / size - 1);
      const float radius = std::hypot(x, y);
      const float glow = std::exp(-40 * radius * radius) + 0.35F * std::exp(-6 * radius * radius);
      // The smaller of x and y is the distance to the nearer axis, so light gathers along both
      // axes, in rays that narrow outwards.
      const float rays = std::exp(-(10 + 30 * radius) * std::min(x, y));
      // The last factor reaches zero at radius 1 and is negative in the corners, where the clamp
      // holds it at zero, so no square edge shows.
      const float light = std::clamp((glow + 1.3F * rays) * (1 - radius), 0.F, 1.F);
      pixels[row * size + column] = {255, 255, 255, static_cast<std::uint8_t>(255 * light)};
    }
  }
}

struct Sparkles {
  static constexpr int kStarSize = 64;

  Sparkles() {
    star->SetSource([](std::span<Pixel> pixels) { PaintStar(pixels, kStarSize); });
  }

  TexturePtr star = std::make_shared<Texture>("star", kStarSize, kStarSize);
  std::uint32_t systemsMade = 0;
};

}  // namespace

void ParticleSystem::Bind(Binder& bind) {
  Renderer::Bind(bind);
  bind.Field("playOnCreate", playOnCreate);
  bind.Field("loop", loop);
  bind.Field("duration", duration);
  bind.Field("rate", rate);
  bind.Field("burst", burst);
  bind.Field("box", box);
  bind.Field("startLifetime", startLifetime);
  bind.Field("startSpeed", startSpeed);
  bind.Field("startSize", startSize);
  bind.Field("startColor", startColor);
  bind.Field("direction", direction);
  bind.Field("spread", spread);
  bind.Field("variety", variety);
  bind.Field("gravity", gravity);
  bind.Field("spin", spin);
  bind.Field("tint", tint);
  bind.Field("texture", texture);
  bind.Choice("blend", blend, {"alpha", "additive"});
}

void ParticleSystem::OnCreate() {
  // The multiplier is odd, so different counts give different seeds and two systems do not glitter
  // alike.
  chance_ = ++Service<Sparkles>().systemsMade * 0x9e3779b9U;
  if (playOnCreate) Play();
}

// Not the game's random numbers, which must not depend on what glitters.
float ParticleSystem::Chance() {
  chance_ = chance_ * 1664525U + 1013904223U;
  // The upper 24 bits fit a float exactly, so the result is at least 0 and always below 1.
  return static_cast<float>(chance_ >> 8) / (1 << 24);
}

void ParticleSystem::Play() {
  if (IsPlaying()) return;
  playing_ = burstDue_ = true;
  startedAt_ = nextBirth_ = Clock::Now();
}

// Only births end; particles in flight live out their time.
void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() {
  particles_.clear();
  nextBirth_ = Clock::Now();
}

bool ParticleSystem::IsPlaying() const {
  // One that does not loop counts as playing until its last particle can have faded: duration 2
  // and lifetime 1 make 3 seconds.
  return playing_ && (loop || Clock::Now() < startedAt_ + duration + startLifetime);
}

void ParticleSystem::LateUpdate() {
  const double now = Clock::Now();
  while (!particles_.empty() && particles_.front().born + particles_.front().lifetime <= now) particles_.pop_front();
  if (!playing_) return;

  // The burst waits until now because whoever makes the object places it afterwards.
  const Vec2 position = object().localPosition();
  if (std::exchange(burstDue_, false)) {
    lastPosition_ = position;
    for (int i = 0; i < burst; ++i) Shed(startedAt_, position);
  }

  // After a time out of sight this makes up for the particles that would still be in flight.
  nextBirth_ = std::max(nextBirth_, now - startLifetime);
  const double until = loop ? now : std::min(now, startedAt_ + duration);
  // Births keep their own spacing whatever the frame rate: at rate 20 they lie 0.05 seconds apart,
  // so a frame of 0.1 seconds sheds about two. Testing the rate first keeps a rate of zero away
  // from the division.
  for (; rate > 0 && nextBirth_ < until; nextBirth_ += 1 / rate) {
    // The share of the frame that has passed since the birth. Born 0.025 seconds ago in a frame of
    // 0.1, a particle starts a quarter of the way back to the last position, so a fast mover
    // leaves an even trail. Births a full frame old or older use the present position.
    const double way = Clock::Delta() > 0 ? std::min((now - nextBirth_) / Clock::Delta(), 1.0) : 0;
    Shed(nextBirth_, way < 1 ? position + (lastPosition_ - position) * static_cast<float>(way) : position);
  }
  lastPosition_ = position;
}

void ParticleSystem::Shed(double born, Vec2 position) {
  const Vec2 place{Chance() - 0.5F, Chance() - 0.5F};
  // The spread is centred on the direction: 90 with a spread of 40 gives headings from 70 to 110
  // degrees.
  const float heading = (direction + spread * (Chance() - 0.5F)) * kPi / 180;
  // The origin is in the parent's coordinates, so a shed particle stays behind when the object
  // moves but follows the parent. Variety only reduces: 0.3 gives 70 to 100 percent of the speed
  // or size.
  particles_.push_back({
      .born = born,
      .lifetime = startLifetime,
      .origin = Affine::Placement(position, object().localScale(), object().localRotation())(place * box),
      .velocity = Vec2(std::cos(heading), std::sin(heading)) * startSpeed * (1 - variety * Chance()),
      .size = startSize * (1 - variety * Chance()),
      .angle = 90 * Chance(),
      .spin = spin * (2 * Chance() - 1),
      .color = startColor,
  });
}

void ParticleSystem::Draw(DrawList& list, const Affine& worldToScreen) {
  constexpr float kTwinklesPerSecond = 2.5F;
  const Affine toScreen = object().parent() ? worldToScreen * object().parent()->toWorld() : worldToScreen;
  const TexturePtr& picture = texture ? texture : Service<Sparkles>().star;
  for (const Particle& particle : particles_) {
    const auto age = static_cast<float>(Clock::Now() - particle.born);
    if (age >= particle.lifetime) continue;
    const float life = age / particle.lifetime;
    // Rises during the first eighth of life and falls during the second half: with a lifetime of 2
    // seconds it is full from 0.25 to 1.
    const float brightness = std::min({life * 8, 1.F, (1 - life) * 2});
    // Swings between 0.6 and 1; the particle's own angle shifts the phase, so they do not pulse in
    // step.
    const float twinkle = 0.8F + 0.2F * std::sin(2 * kPi * kTwinklesPerSecond * age + particle.angle);
    const Affine placement = Affine::Placement(particle.origin + particle.velocity * age + gravity * (age * age / 2),
                                               Vec2(particle.size * twinkle * (0.5F + brightness / 2)),
                                               particle.angle + particle.spin * age);
    const Color color = particle.color * tint * Color{}.WithAlpha(brightness);
    list.Add(picture, Quad::Over({-0.5F, -0.5F, 1, 1}, toScreen * placement, color), blend);
  }
}

}  // namespace engine
