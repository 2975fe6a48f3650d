// One layer of the picture: an ordered group of sprites that are switched, waited for and cleared together.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "media/sprite.h"

namespace media {

class Album final : public engine::Entity {
 public:
  // Albums of higher priority are drawn on top.
  explicit Album(int priority) : Priority(priority), QueueBase(2000 + 100 * priority) {}

  void Enable();
  void Disable();
  // TempEnable brings back just the sprites that TempDisable found visible.
  void TempDisable();
  void TempEnable();

  // Removing a sprite does not renumber the rest, so one added later may share its draw order with an older one.
  void AddSprite(Sprite sprite);
  void RemoveSprite(Sprite sprite);
  void DestroySprite(Sprite sprite);
  void SendToBack(Sprite sprite);
  void BringToFront(Sprite sprite);
  // Destroys the sprites; the album can be filled again.
  void Clear();

  bool HasMovingSprites() const { return Any(&TzSprite::m_Moving); }
  bool HasAnimatingSprites() const { return Any(&TzSprite::m_Animating); }
  bool HasFadingSprites() const { return Any(&TzSprite::m_Fading); }
  bool HasScalingSprites() const { return Any(&TzSprite::m_Scaling); }

  // In draw order.
  const std::vector<Sprite>& sprites() const { return Sprites; }

  const int Priority;
  const int QueueBase;  // the draw order of the first sprite
  bool m_Enabled = true;
  bool dontdestroy = false;  // survives SM::ClearAlbums

 private:
  bool Any(bool TzSprite::*flag) const;
  void Renumber();

  std::vector<Sprite> Sprites;
  std::vector<Sprite> tempdisabled;
};

using AlbumHandle = engine::Handle<Album>;

}  // namespace media
