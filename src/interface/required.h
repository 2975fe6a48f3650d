// Fetching a component that a scene or template has to provide.
#pragma once

#include "engine/node.h"
#include "engine/object.h"

namespace interface {

// The object's T. Throws ContentError when it has none.
template <class T>
T& Required(const engine::Object& object) {
  T* component = object.Get<T>();
  if (!component) throw engine::ContentError(object.path() + " lacks a component that the interface needs there");
  return *component;
}

}  // namespace interface
