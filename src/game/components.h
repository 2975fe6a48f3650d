// Makes the components of this folder known to scenes.
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterComponents(engine::Registry& registry);

}  // namespace game
