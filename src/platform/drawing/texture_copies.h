// A canvas's own copies of the textures that it draws, each at the level of detail at which it is seen.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/draw_list.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/geometry.h"

namespace platform {

std::future<Bitmap> StartDecoding(std::shared_ptr<const engine::PictureFile> file, int level);
// A damaged file is logged, and comes out as one transparent pixel.
Bitmap AwaitBitmap(std::future<Bitmap>& decoding);

// `Copy` has `void Set(Bitmap, ...)`.
template <class Copy>
class TextureCopies {
 public:
  // Frees the copies of textures that are gone, and has the files that the list newly shows decoded side by side: a
  // new place brings a dozen at once.
  void Prepare(const engine::DrawList& list) {
    std::erase_if(entries_, [](const auto& item) { return item.second.texture.expired(); });
    for (const auto& batch : list.batches()) {
      if (!batch.texture || !batch.texture->file()) continue;
      for (const engine::Quad& quad : list.QuadsOf(batch)) {
        const int level = DetailLevel(batch.texture.get(), quad);
        const auto [place, added] = entries_.try_emplace({batch.texture->id(), level}, batch.texture);
        if (added) place->second.decoding = StartDecoding(batch.texture->file(), level);
      }
    }
  }

  // `arguments` go to `Set`. No texture stands for plain white.
  template <class... Arguments>
  Copy& Get(const engine::TexturePtr& texture, int level, Arguments... arguments) {
    const engine::TexturePtr& source = texture ? texture : white_;
    Entry& entry = entries_.try_emplace({source->id(), level}, source).first->second;
    if (std::exchange(entry.revision, source->revision()) != source->revision()) {
      const bool decoded = entry.decoding.valid() && source->file();
      entry.copy.Set(decoded ? AwaitBitmap(entry.decoding) : MakeBitmap(*source, level), arguments...);
    }
    return entry.copy;
  }

 private:
  struct Entry {
    explicit Entry(const engine::TexturePtr& source) : texture(source) {}

    std::weak_ptr<engine::Texture> texture;
    std::future<Bitmap> decoding;
    std::optional<std::uint64_t> revision;  // that the copy shows
    Copy copy;
  };

  static engine::TexturePtr MakeWhite() {
    auto white = std::make_shared<engine::Texture>("white", 1, 1);
    white->Edit()[0] = {255, 255, 255, 255};
    return white;
  }

  engine::TexturePtr white_ = MakeWhite();
  std::map<std::pair<std::uint64_t, int>, Entry> entries_;
};

}  // namespace platform
