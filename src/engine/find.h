// Finding components by type, through an index that creation and destruction keep.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/service.h"

namespace engine {

enum class Search { ActiveObjects, AllObjects };

namespace detail {

class TypeIndex {
 public:
  using Cast = void* (*)(Component*);
  struct Entry {
    Ticket ticket;
    Component* component;
    void* match;
  };

  explicit TypeIndex(Cast cast);
  void Offer(Component& component);
  const std::vector<Entry>& Living();

 private:
  Cast cast_;
  std::vector<Entry> entries_;
  std::size_t sweepAt_ = 0;
};

template <class T>
struct IndexOf : TypeIndex {
  IndexOf() : TypeIndex([](Component* component) -> void* { return dynamic_cast<T*>(component); }) {}
};

}  // namespace detail

// Every component that is a T (which may be an interface), enabled or not, in creation order. The answer is a copy:
// test each handle before use if the loop may destroy something.
template <class T>
std::vector<Handle<T>> FindAll(Search search = Search::ActiveObjects) {
  const auto& entries = Service<detail::IndexOf<T>>().Living();
  std::vector<Handle<T>> found;
  found.reserve(entries.size());
  for (const auto& entry : entries) {
    if (search == Search::AllObjects || entry.component->object().activeInHierarchy()) {
      found.emplace_back(static_cast<T*>(entry.match), entry.ticket);
    }
  }
  return found;
}

template <class T>
Handle<T> FindFirst(Search search = Search::ActiveObjects) {
  for (const auto& entry : Service<detail::IndexOf<T>>().Living()) {
    if (search == Search::AllObjects || entry.component->object().activeInHierarchy()) {
      return {static_cast<T*>(entry.match), entry.ticket};
    }
  }
  return {};
}

}  // namespace engine
