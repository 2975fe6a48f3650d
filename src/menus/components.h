// The names that scenes know the front end's components by.
#pragma once

namespace engine {
class Registry;
}

namespace menus {

void RegisterComponents(engine::Registry& registry);

}  // namespace menus
