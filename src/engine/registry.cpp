// The engine's own components, by the names that scenes use.
#include "engine/registry.h"

#include "engine/camera.h"
#include "engine/quad_renderer.h"

namespace engine {

Registry::Registry() {
  Add<Camera>("Camera");
  Add<QuadCollider>("QuadCollider");
  Add<QuadRenderer>("QuadRenderer");
}

}  // namespace engine
