// Gathers the components of all folders.
#include "app/registry.h"

#include "game/components.h"
#include "interface/components.h"
#include "media/components.h"
#include "menus/components.h"
#include "xsell/components.h"

namespace app {

// Fills a fresh registry at each call, as every folder adds its own components in turn; main gives
// it to the application before any scene is requested.
engine::Registry MakeRegistry() {
  engine::Registry registry;
  media::RegisterComponents(registry);
  game::RegisterComponents(registry);
  xsell::RegisterComponents(registry);
  interface::RegisterComponents(registry);
  menus::RegisterComponents(registry);
  return registry;
}

}  // namespace app
