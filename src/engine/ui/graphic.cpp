// The scene fields that images and labels share.
#include "engine/ui/graphic.h"

#include "engine/binder.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void Graphic::Bind(Binder& bind) {
  bind.Field("color", color);
  bind.Field("raycast", raycastTarget);
}

UiRect& Graphic::rect() const { return UiRect::Of(object()); }

}  // namespace engine
