// The generation counters behind handles.
#include "engine/handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Counters {
  std::deque<std::uint64_t> all;  // a deque never moves its elements
  std::vector<std::uint64_t*> free;
};

Counters& TheCounters() {
  static Counters counters;
  return counters;
}

}  // namespace

Entity::Entity() {
  Counters& counters = TheCounters();
  if (counters.free.empty()) counters.free.push_back(&counters.all.emplace_back(0));
  ticket_ = {counters.free.back(), *counters.free.back()};
  counters.free.pop_back();
}

Entity::~Entity() { Expire(); }

void Entity::Expire() {
  if (!ticket_.valid()) return;
  auto* counter = const_cast<std::uint64_t*>(ticket_.counter);  // tickets only read it; it is this entity's to change
  ++*counter;
  TheCounters().free.push_back(counter);
}

void ThrowEmptyHandle() { throw std::logic_error("use of an object that is missing or destroyed"); }

}  // namespace engine
