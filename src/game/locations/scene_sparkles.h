// The sparkles that drift over the entry to a hidden-object scene. They show only while `showhosparticles` is set.
#pragma once

#include "engine/handle.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class GameController;

class SceneSparkles {
 public:
  explicit SceneSparkles(GameController& gc) : gc_(gc) {}

  // Finds the game scene's "HOSparticles".
  void Find();
  // Puts them over a location detail, and starts them, unseen, if it is shown.
  void PlaceOver(int detail);
  // Lets them be seen if they were started.
  void Reveal();
  void Stop();

  // Hides them behind a closeup or a video, and shows them again if they were showing.
  void Suspend();
  void Resume();

  // For an entry that a script uncovers: starts them transparent, to be faded in frame by frame.
  void BeginFadeIn();
  void FadeIn(float alpha_per_second);
  void EndFadeIn();

 private:
  bool Wanted() const;
  void SetAlpha(float alpha);

  GameController& gc_;
  engine::Handle<engine::ParticleSystem> HOSparticles;
  bool tempbool = false;  // they were showing when they were suspended
};

}  // namespace game
