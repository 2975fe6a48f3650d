// Fading a button out of use, as the back button, the map button and the map's places do.
#pragma once

#include "engine/required.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace interface {

inline constexpr float DISABLE_ALPHA = 0.3F;

// The object carries both the button and its image.
inline void SetAvailable(const engine::Object& button, bool available) {
  const float alpha = available ? 1 : DISABLE_ALPHA;
  Required<engine::Image>(button).color = engine::Color{}.WithAlpha(alpha);
  if (auto* caption = button.GetInChildren<engine::Label>()) caption->color.a = alpha;
  Required<engine::Button>(button).SetEnabled(available);
}

inline bool IsAvailable(const engine::Object& button) { return Required<engine::Button>(button).enabled(); }

}  // namespace interface
