// The names that scenes know the cross-promotion's components by.
#pragma once

namespace engine {
class Registry;
}

namespace xsell {

void RegisterComponents(engine::Registry& registry);

}  // namespace xsell
