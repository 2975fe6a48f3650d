// Finding the game's listeners.
#include "bridge/listeners.h"

#include "engine/find.h"

namespace bridge {

std::vector<engine::Handle<IGameListener>> _GetGameListeners() { return engine::FindAll<IGameListener>(); }

}  // namespace bridge
