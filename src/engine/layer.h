// Something that draws onto the screen: a camera or a canvas.
#pragma once

#include "engine/component.h"

namespace engine {

class DrawList;

class Layer : public Component {
 public:
  void Bind(Binder& bind) override;
  // Runs only for frames that are shown, so it changes nothing that the game can see.
  virtual void Draw(DrawList& list) = 0;

  // Running layers are drawn from the lowest depth up; equal depths go in creation order.
  int depth = 0;
};

}  // namespace engine
