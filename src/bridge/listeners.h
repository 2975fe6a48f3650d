// Finding the game's listeners. Nobody registers: they are looked up anew for every event and every question.
#pragma once

#include <vector>

#include "bridge/game_listener.h"

namespace bridge {

// Every listener on an active object, enabled or not, in creation order.
std::vector<engine::Handle<IGameListener>> _GetGameListeners();

// Asks the listeners in turn until `ask` answers true for one. A listener destroyed meanwhile is passed over.
template <class Ask>
bool AskListeners(Ask ask) {
  for (const auto& listener : _GetGameListeners()) {
    if (listener && ask(*listener)) return true;
  }
  return false;
}

// Raises an event on every listener: Broadcast(&IGameListener::OnHogItemFound, 3).
template <class Result, class... Parameters, class... Arguments>
void Broadcast(Result (IGameListener::*event)(Parameters...), const Arguments&... arguments) {
  AskListeners([&](IGameListener& listener) {
    (listener.*event)(arguments...);
    return false;
  });
}

}  // namespace bridge
