// One layer of the picture: an ordered group of sprites that are switched, waited for and cleared together.
#include "media/album.h"

#include <algorithm>
#include <utility>

#include "engine/object.h"
#include "media/textures_container.h"

namespace media {

// Keeps sprites in a vector whose order is their draw order, counted from QueueBase. Moving a
// sprite to either end renumbers them all. TempDisable notes the sprites it hides in a second
// list, which TempEnable uses up, and `m_Enabled` stays as it was.
void Album::Enable() {
  m_Enabled = true;
  for (const Sprite& sprite : Sprites) sprite->Enable();
}

void Album::Disable() {
  m_Enabled = false;
  for (const Sprite& sprite : Sprites) sprite->Disable();
}

void Album::TempDisable() {
  for (const Sprite& sprite : Sprites) {
    if (!sprite->IsVisible()) continue;
    tempdisabled.push_back(sprite);
    sprite->Disable();
  }
}

void Album::TempEnable() {
  for (const Sprite& sprite : tempdisabled) sprite->Enable();
  tempdisabled.clear();
}

void Album::AddSprite(Sprite sprite) {
  if (!sprite) return;
  sprite->SetDrawOrder(QueueBase + static_cast<int>(Sprites.size()));
  Sprites.push_back(sprite);
}

void Album::RemoveSprite(Sprite sprite) {
  if (sprite) std::erase(Sprites, sprite);
}

void Album::DestroySprite(Sprite sprite) {
  if (!sprite) return;
  // Clearing the pointer as the texture is released keeps it from being released twice.
  if (sprite->m_Texture) TexturesContainer::Release(std::exchange(sprite->m_Texture, nullptr));
  RemoveSprite(sprite);
  sprite->object().Destroy();
}

void Album::SendToBack(Sprite sprite) {
  const auto place = std::ranges::find(Sprites, sprite);
  if (!sprite || place == Sprites.end()) return;
  // The others keep their order: sending C back turns A, B, C into C, A, B.
  std::rotate(Sprites.begin(), place, place + 1);
  Renumber();
}

void Album::BringToFront(Sprite sprite) {
  const auto place = std::ranges::find(Sprites, sprite);
  if (!sprite || place == Sprites.end()) return;
  std::rotate(place, place + 1, Sprites.end());
  Renumber();
}

void Album::Clear() {
  // The list is emptied before the loop, because DestroySprite erases from `Sprites` and would
  // otherwise change the vector being walked.
  for (const Sprite& sprite : std::exchange(Sprites, {})) DestroySprite(sprite);
  tempdisabled.clear();
}

bool Album::Any(bool TzSprite::*flag) const {
  return std::ranges::any_of(Sprites, [flag](const Sprite& sprite) { return sprite && sprite.get()->*flag; });
}

void Album::Renumber() {
  int order = QueueBase;
  for (const Sprite& sprite : Sprites) sprite->SetDrawOrder(order++);
}

}  // namespace media
