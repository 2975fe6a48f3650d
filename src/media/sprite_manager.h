// The one place where sprites and albums are made and destroyed.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/scenes.h"
#include "media/album.h"
#include "media/sprite.h"

namespace media {

// What sprites, sounds and widgets need of the game's controller.
class Host {
 public:
  // The seconds by which sprites advance in this frame.
  virtual float FrameTime() const = 0;
  virtual bool IsGamePaused() const = 0;
  virtual bool IsOldGuiDisabled() const = 0;
  // Where the sound of a video goes.
  virtual engine::MixerGroup EffectsGroup() const = 0;
  // A video sprite is in this list while it prepares.
  virtual std::vector<Sprite>& PreparingVideos() = 0;

 protected:
  ~Host() = default;
};

enum class Pivot { Origin, Center };

// As a component it does one thing: it clears everything when its scene goes.
class SM final : public engine::Component {
 public:
  // Sprites stand still while there is no controller.
  static engine::Handle<Host>& GC();
  static bool IsGamePaused();

  static AlbumHandle CreateAlbum(int priority);
  static void RemoveAlbum(const AlbumHandle& album);
  // Empties every album but those marked dontdestroy.
  static void ClearAlbums();
  // Destroys every album.
  static void Clear();

  // The size is that of one frame. Empty, silently, when there is no such texture.
  static Sprite CreateSprite(const engine::Template& refsprite, std::string_view texname, float width, float height,
                             int index, const AlbumHandle& album, Pivot pivottype = Pivot::Origin,
                             bool withalpha = true);
  // Throws ContentError when the video has no first-frame picture. Videos always have alpha.
  static Sprite CreateVideoSprite(const engine::Template& refvmsprite, std::string_view mtexname,
                                  const AlbumHandle& album, SAEB saeb = SAEB_STOP);
  // Every handle to the sprite is empty afterwards.
  static void DestroySprite(Sprite sprite);

 private:
  static TzSprite& NewSprite(const engine::Template& source);
  void OnDestroy() override { Clear(); }
};

}  // namespace media
