// An event that components listen to; a listener is forgotten when its component is destroyed.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"

namespace engine {

template <class... Args>
class Event {
 public:
  void Connect(const Entity& owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const Listener& known) { return !known.owner.valid(); });
    listeners_.push_back({owner.ticket(), std::move(listener)});
  }
  void Disconnect(const Entity& owner) {
    std::erase_if(listeners_, [&](const Listener& known) { return known.owner == owner.ticket(); });
  }

  void operator()(Args... args) const {
    const std::vector<Listener> listeners = listeners_;  // a listener may connect or disconnect
    for (const Listener& listener : listeners) {
      if (listener.owner.valid()) listener.call(args...);
    }
  }

 private:
  struct Listener {
    Ticket owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace engine
