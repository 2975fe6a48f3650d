// Makes the components of this folder known to scenes.
#pragma once

namespace engine {
class Registry;
}

namespace media {

void RegisterComponents(engine::Registry& registry);

}  // namespace media
