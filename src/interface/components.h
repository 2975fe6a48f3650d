// Makes the interface's components known to scenes.
#pragma once

namespace engine {
class Registry;
}

namespace interface {

void RegisterComponents(engine::Registry& registry);

}  // namespace interface
