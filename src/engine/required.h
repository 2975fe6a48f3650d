// Fetching a component that a scene or template has to provide.
#pragma once

#include "engine/node.h"
#include "engine/object.h"

namespace engine {

// The object's T. Throws ContentError when it has none.
template <class T>
T& Required(const Object& object) {
  T* component = object.Get<T>();
  if (!component) throw ContentError(object.path() + " lacks a component that is needed there");
  return *component;
}

}  // namespace engine
