// Makes the components of this folder known to scenes.
#include "game/components.h"

#include "engine/registry.h"
#include "game/game_controller.h"

namespace game {

void RegisterComponents(engine::Registry& registry) { registry.Add<GameController>("GameController"); }

}  // namespace game
