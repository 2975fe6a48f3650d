// A canvas's own copies of the textures that it draws, each at the level of detail at which it is seen.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/drawing/bitmap.h"

namespace platform {

// `Copy` has `void Set(Bitmap)`.
template <class Copy>
class TextureCopies {
 public:
  // New copies are made from `arguments`. No texture stands for plain white.
  template <class... Arguments>
  Copy& Get(const engine::TexturePtr& texture, int level, Arguments... arguments) {
    engine::Texture& source = texture ? *texture : *white_;
    auto [place, added] = entries_.try_emplace({source.id(), level}, texture ? texture : white_, arguments...);
    Entry& entry = place->second;
    if (added || entry.revision != source.revision()) {
      entry.copy.Set(MakeBitmap(source, level));
      entry.revision = source.revision();
    }
    return entry.copy;
  }

  // Frees the copies of textures that are gone.
  void Sweep() {
    std::erase_if(entries_, [](const auto& item) { return item.second.texture.expired(); });
  }

 private:
  struct Entry {
    template <class... Arguments>
    explicit Entry(const engine::TexturePtr& source, Arguments... arguments) : texture(source), copy(arguments...) {}

    std::weak_ptr<engine::Texture> texture;
    std::uint64_t revision = 0;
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
