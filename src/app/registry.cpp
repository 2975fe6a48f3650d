// Gathers the components of all folders.
#include "app/registry.h"

namespace app {

engine::Registry MakeRegistry() {
  engine::Registry registry;
  return registry;
}

}  // namespace app
