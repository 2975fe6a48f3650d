// Placing, showing and fading the sparkles of a scene's entry.
#include "game/locations/scene_sparkles.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/scenes.h"
#include "game/game_controller.h"

namespace game {

// Drives one particle system, looked up by name, through its object's position and scale, its
// start values and two separate switches, playing and enabled. Placing starts it while Stop has
// left it disabled, so that it runs unseen until it is revealed; an entry uncovered by a script
// starts it enabled but transparent instead. Find must run first, because the other methods use
// the handle unchecked.
void SceneSparkles::Find() {
  const engine::Object* object = engine::Scenes::FindObject("HOSparticles");
  HOSparticles = object ? object->Get<engine::ParticleSystem>() : nullptr;
  if (!HOSparticles) throw engine::ContentError("The game scene needs a particle system named 'HOSparticles'");
  Stop();
}

bool SceneSparkles::Wanted() const { return gc_.progress.showhosparticles; }

void SceneSparkles::PlaceOver(int detail) {
  if (!Wanted()) return;
  const world::Bounds& bounds = gc_.outlines.LDetBounds[detail];
  HOSparticles->object().SetLocalPosition({bounds.mean_x, bounds.min_y, 0.5f});
  HOSparticles->object().SetLocalScale({bounds.max_x - bounds.min_x, 1, 1});
  // A particle lives just long enough to cross the detail's height: 120 units at a start speed of
  // 60 give 2 seconds.
  HOSparticles->startLifetime = (bounds.max_y - bounds.min_y) / HOSparticles->startSpeed;
  if (gc_.progress.ldetshow[detail]) HOSparticles->Play();
}

void SceneSparkles::Reveal() {
  if (Wanted() && HOSparticles->IsPlaying()) HOSparticles->SetEnabled(true);
}

void SceneSparkles::Stop() {
  tempbool = false;
  HOSparticles->SetEnabled(false);
  HOSparticles->Stop();
  HOSparticles->Clear();
}

void SceneSparkles::Suspend() {
  // Or-ing keeps the flag through a second Suspend, which finds the system already disabled.
  tempbool |= HOSparticles->enabled();
  HOSparticles->SetEnabled(false);
}

void SceneSparkles::Resume() {
  if (tempbool) HOSparticles->SetEnabled(true);
  tempbool = false;
}

void SceneSparkles::BeginFadeIn() {
  if (!Wanted()) return;
  SetAlpha(0);
  HOSparticles->Play();
  HOSparticles->SetEnabled(true);
}

void SceneSparkles::FadeIn(float alpha_per_second) { SetAlpha(HOSparticles->startColor.a + alpha_per_second * gc_.dt); }

void SceneSparkles::EndFadeIn() { SetAlpha(1); }

void SceneSparkles::SetAlpha(float alpha) { HOSparticles->startColor = {1, 1, 1, std::min(alpha, 1.f)}; }

}  // namespace game
