// Makes objects from XML in three steps, so that no component is created before every reference is bound.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/object.h"

namespace engine {

class SceneBuilder {
 public:
  // `node` is an <Object> with its templates expanded; it must last until BindFields. Both throw ContentError.
  void Build(const Node& node, Object& parent);
  void BindFields();
  // Brings what was built at and below `top` to life.
  void Launch(Object& top);

 private:
  struct Part {
    Component* component;
    const Node* node;
  };

  void BuildComponent(const Node& node, Object& object);

  std::vector<Part> parts_;
};

}  // namespace engine
