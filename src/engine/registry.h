// The component types that scenes may name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {

class Registry {
 public:
  using Factory = std::unique_ptr<Component> (*)();
  using Types = std::map<std::string, Factory, std::less<>>;

  // Starts with the engine's own components.
  Registry();

  template <class T>
  void Add(std::string name) {
    types_[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }

  const Types& types() const { return types_; }

 private:
  Types types_;
};

}  // namespace engine
