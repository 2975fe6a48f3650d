// The names that scenes know the interface toolkit's components by.
#pragma once

namespace engine {

class Registry;

void RegisterUiComponents(Registry& registry);

}  // namespace engine
