// The background scaler and the image that gives way.
#include "menus/menu_layout.h"

#include <algorithm>

#include "engine/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace menus {

using engine::Image;

// Fits menu pictures to their surroundings in each frame: one component scales its object to cover
// a wide parent, the other hides an image while a target shows. Both write only when the result
// differs from the present state.
void MainMenuBackgroundScaler::Update() {
  const engine::UiRect* parent = engine::UiRect::Of(object()).parent();
  if (!parent || parent->size().y <= 0) return;
  // A parent of 2400 by 1080 gives 2.222 / 1.778 = 1.25. A 4:3 parent gives 0.75, which is raised
  // to 1.
  const float scale = std::max(1.F, parent->size().x / parent->size().y / ASPECT_16_9);
  if (object().localScale().x != scale) object().SetLocalScale({scale, scale, 1});
}

void MutuallyExclusiveImage::Bind(Binder& bind) {
  bind.Field("targets", targets);
  bind.Field("self", self);
  bind.Field("controlChildren", controlChildren);
}

void MutuallyExclusiveImage::Update() {
  const bool shown = std::ranges::none_of(targets, [](const Handle<Object>& target) {
    if (!target || !target->activeInHierarchy()) return false;
    const auto* image = target->Get<Image>();
    // An active target without an Image counts as showing, while an empty handle does not.
    return !image || image->enabled();
  });
  // Children are touched only when self changes, so one that is switched elsewhere keeps its state
  // until then.
  if (self->enabled() == shown) return;
  self->SetEnabled(shown);
  if (!controlChildren) return;
  for (const Object* child : object().children()) {
    if (auto* image = child->Get<Image>()) image->SetEnabled(shown);
  }
}

}  // namespace menus
