// The one place where sprites and albums are made and destroyed.
#include "media/sprite_manager.h"

#include <algorithm>
#include <memory>

#include "engine/node.h"
#include "engine/quad_renderer.h"
#include "engine/service.h"
#include "media/instantiator.h"
#include "media/textures_container.h"

namespace media {
namespace {

// Builds sprites from templates and hands them to albums, which a single shared shelf owns. Others
// hold handles, which go null when an album is removed. A sprite is cloned, given its renderer and
// picture or video, and then added to its album, through which it is also destroyed. The shelf
// also holds the host that tells whether the game is paused.
struct Shelf {
  engine::Handle<Host> GC;
  std::vector<std::unique_ptr<Album>> Albums;
};

std::vector<std::unique_ptr<Album>>& Albums() { return engine::Service<Shelf>().Albums; }

}  // namespace

engine::Handle<Host>& SM::GC() { return engine::Service<Shelf>().GC; }

// Without a host the game counts as running.
bool SM::IsGamePaused() { return GC() && GC()->IsGamePaused(); }

AlbumHandle SM::CreateAlbum(int priority) { return Albums().emplace_back(std::make_unique<Album>(priority)).get(); }

void SM::RemoveAlbum(const AlbumHandle& album) {
  if (!album) return;
  album->Clear();
  // Erasing destroys the album, so its address is taken beforehand rather than read from the
  // handle during the search.
  std::erase_if(Albums(), [doomed = album.get()](const auto& known) { return known.get() == doomed; });
}

void SM::ClearAlbums() {
  for (const auto& album : Albums()) {
    // The albums stay on the shelf, so handles to them remain valid. Clear below ignores
    // dontdestroy and removes them too.
    if (!album->dontdestroy) album->Clear();
  }
}

void SM::Clear() {
  for (const auto& album : Albums()) album->Clear();
  Albums().clear();
}

TzSprite& SM::NewSprite(const engine::Template& source) {
  TzSprite& sprite = Instantiator::Clone<TzSprite>(source);
  // Must be set first: without renderer_, the calls below would not reach the object or its
  // colour.
  sprite.renderer_ = sprite.object().Get<engine::QuadRenderer>();
  sprite.SetPos(0, 0);
  sprite.SetColor({});
  return sprite;
}

Sprite SM::CreateSprite(const engine::Template& refsprite, std::string_view texname, float width, float height,
                        int index, const AlbumHandle& album, Pivot pivottype, bool withalpha) {
  // Looked up before cloning, so a missing texture leaves no clone behind.
  const TzTexture* texture = TexturesContainer::Get(texname, width, height, withalpha);
  if (!texture) return nullptr;
  TzSprite& sprite = NewSprite(refsprite);
  sprite.renderer_->texture = texture->tex;
  sprite.m_Texture = texture->tex;
  sprite.m_SrcTextureScale = texture->scale;
  sprite.m_Width = width;
  sprite.m_Height = height;
  // A sheet of 400 design pixels with frames 100 wide has 4 per row. The inner max avoids dividing
  // by zero, the outer one keeps SetIndex from doing so. Needs m_Texture and m_SrcTextureScale
  // set.
  sprite.m_SpritesPerRow = std::max(sprite.GetTextureWidth() / std::max(static_cast<int>(width), 1), 1);
  sprite.SetIndex(index);
  if (pivottype == Pivot::Center) sprite.SetPivot(width / 2, height / 2);
  // Brings the width and height set above to the object.
  sprite.SetScale(1);
  sprite.m_Album = album;
  album->AddSprite(&sprite);
  return &sprite;
}

Sprite SM::CreateVideoSprite(const engine::Template& refvmsprite, std::string_view mtexname, const AlbumHandle& album,
                             SAEB saeb) {
  TzSprite& sprite = NewSprite(refvmsprite);
  try {
    sprite.AttachVideo(mtexname, saeb);
  } catch (...) {
    // No album knows the clone yet, so it must be destroyed here.
    sprite.object().Destroy();
    throw;
  }
  sprite.m_Album = album;
  album->AddSprite(&sprite);
  return &sprite;
}

void SM::DestroySprite(Sprite sprite) {
  if (sprite && sprite->m_Album) sprite->m_Album->DestroySprite(sprite);
}

}  // namespace media
