// The engine's own components, by the names that scenes use.
#include "engine/registry.h"

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/particles.h"
#include "engine/quad_renderer.h"
#include "engine/ui/components.h"
#include "engine/video.h"

namespace engine {

Registry::Registry() {
  Add<AudioSource>("AudioSource");
  Add<VideoPlayer>("VideoPlayer");
  Add<VideoScreen>("VideoScreen");
  Add<ParticleSystem>("ParticleSystem");
  Add<Camera>("Camera");
  Add<QuadCollider>("QuadCollider");
  Add<QuadRenderer>("QuadRenderer");
  RegisterUiComponents(*this);
}

}  // namespace engine
