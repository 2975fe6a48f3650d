// Repeats the location's background in the screen's unsafe margins.
#include "interface/screen/ultrawide_filler.h"

#include <utility>

#include "bridge/global.h"
#include "engine/binder.h"
#include "engine/quad_renderer.h"
#include "engine/screen.h"
#include "media/instantiator.h"

namespace interface {

// Covers the margins outside the safe area with five quads that show the location's background.
// Fill runs at creation and in every Update and LateUpdate: it looks for the background among the
// instantiated sprites, then switches, scales and textures the quads. Without a margin or a
// background it calls Hide. The quads are switched on each pass, because Hide may have run in
// between, but rescaled only when the safe area differs from `prevSafeArea`.
void UltrawideFiller::Bind(Binder& bind) {
  bind.Field("left", left);
  bind.Field("right", right);
  bind.Field("bottom", bottom);
  bind.Field("bottomLeft", bottomLeft);
  bind.Field("bottomRight", bottomRight);
}

engine::TexturePtr UltrawideFiller::FindBackground() const {
  const auto sprites = media::Instantiator::InstantiateParent();
  if (!sprites) return nullptr;
  for (const Object* sprite : sprites->children()) {
    if (sprite->name() != "LBG" && sprite->name() != "HOSBG") continue;
    const auto* quad = sprite->Get<engine::QuadRenderer>();
    // A sprite that has no texture yet is passed over, and the search goes on.
    if (quad && quad->texture) return quad->texture;
  }
  return nullptr;
}

void UltrawideFiller::Fill() {
  const engine::Rect safe = bridge::Global::GetScreenSafeArea();
  const Vec2 screen = engine::Screen::Size();
  const engine::TexturePtr background = safe.width < screen.x || safe.height < screen.y ? FindBackground() : nullptr;
  if (!background) return Hide();

  // Margins are fractions of the screen, so they serve directly as scales under parents of screen
  // size: 100 of 2000 pixels gives 0.05.
  const float leftMargin = safe.x / screen.x;
  const float rightMargin = (screen.x - safe.max().x) / screen.x;
  const float bottomMargin = safe.y / screen.y;
  left->object().SetActive(leftMargin > 0);
  right->object().SetActive(rightMargin > 0);
  bottom->object().SetActive(bottomMargin > 0);
  bottomLeft->object().SetActive(bottomMargin > 0 || leftMargin > 0);
  bottomRight->object().SetActive(bottomMargin > 0 || rightMargin > 0);

  if (std::exchange(prevSafeArea, safe) != safe) {
    left->object().SetLocalScale({leftMargin, 1, 1});
    right->object().SetLocalScale({rightMargin, 1, 1});
    bottom->object().SetLocalScale({1, bottomMargin, 1});
    bottomLeft->object().SetLocalScale({leftMargin, bottomMargin, 1});
    bottomRight->object().SetLocalScale({rightMargin, bottomMargin, 1});
  }
  // The left quad answers for all five, since the loop below sets them together.
  if (left->texture == background) return;
  for (const auto& quad : Quads()) quad->texture = background;
}

void UltrawideFiller::Hide() {
  for (const auto& quad : Quads()) quad->object().SetActive(false);
}

}  // namespace interface
