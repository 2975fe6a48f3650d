// Gathers the components of all folders.
#include "app/registry.h"

#include "interface/components.h"
#include "media/components.h"

namespace app {

engine::Registry MakeRegistry() {
  engine::Registry registry;
  media::RegisterComponents(registry);
  interface::RegisterComponents(registry);
  return registry;
}

}  // namespace app
