// What a canvas draws: the base of images and labels.
#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class DrawList;
class UiRect;

// It is drawn and hit while it is running: SetEnabled hides it and leaves its children alone.
// Scene fields: color, raycast.
class Graphic : public Component {
 public:
  void Bind(Binder& bind) override;
  UiRect& rect() const;
  // `area` is its rectangle in its object's coordinates; `color` already holds the graphic's own colour.
  virtual void Draw(DrawList& list, const Rect& area, Color color) = 0;

  Color color;
  bool raycastTarget = true;  // takes the pointer anywhere in its rectangle, however transparent it is
};

}  // namespace engine
