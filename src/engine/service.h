// State that is reached statically but lives and dies with the Application.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {
namespace detail {
std::size_t NewServiceSlot();
void* FindService(std::size_t slot);
void* AddService(std::size_t slot, std::shared_ptr<void> service);
}  // namespace detail

// The running application's one State, made on first use. Services are destroyed after all scenes, the youngest
// first. Throws when no application is running.
template <class State>
State& Service() {
  static const std::size_t slot = detail::NewServiceSlot();
  void* state = detail::FindService(slot);
  return *static_cast<State*>(state ? state : detail::AddService(slot, std::make_shared<State>()));
}

}  // namespace engine
