// The texture cache: sprites share their pictures by name, and those that nobody uses go when the location changes.
#include "media/textures_container.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/service.h"
#include "media/scene_assets.h"

namespace media {
namespace {

// Keeps one counted entry for each texture name. Get finds the entry or makes it, from the loaded
// scenes' list first and through LoadResource otherwise, where ".bytes" files pass through Decode
// and perhaps BleedEdges. Release only lowers a count; the entry stays ready for reuse until Purge
// or Clear removes it. Get's result points into the map, whose nodes do not move, so it holds
// until its entry is erased.
struct Cache {
  struct Entry {
    TzTexture texture;
    int references = 0;
  };
  // The transparent comparison lets Get search with a string_view without building a string.
  std::map<std::string, Entry, std::less<>> Textures;
  std::string curLoc = "Unknown";
};

// Repeats the picture's bottom row and right column in the padding, so that filtering does not mix the padding in.
void BleedEdges(engine::Texture& texture, int width, int height) {
  const int stride = texture.width();
  const std::span<engine::Pixel> pixels = texture.Edit();
  int rows = height;
  if (height < texture.height()) {
    // For a 100 by 60 picture in a 128 by 64 texture, row 59 is copied to row 60. Counting that
    // row in makes the loop below fill the corner at column 100 as well.
    std::copy_n(&pixels[(height - 1) * stride], width, &pixels[height * stride]);
    ++rows;
  }
  // Without a spare column, the write below would land on the first pixel of the next row.
  if (width == stride) return;
  for (int y = 0; y < rows; ++y) pixels[y * stride + width] = pixels[y * stride + width - 1];
}

engine::TexturePtr Decode(const std::filesystem::path& file, int width, int height, bool withalpha) {
  engine::TexturePtr texture = engine::Texture::Decode(file.stem().string(), engine::ReadFile(file).value_or(""));
  if (!texture) {
    engine::log::Error("The file '{}' holds no picture", file.string());
    return nullptr;
  }
  // Done before the edges are repeated, so that the padding gets opaque pixels too.
  if (!withalpha) {
    for (engine::Pixel& pixel : texture->Edit()) pixel.a = 255;
  }
  const auto pads = [](int padded, int size) {
    // A size of 100 fits a padded 128, and 128 fits itself. The test for a positive size keeps
    // negative numbers out of the unsigned cast.
    return size > 0 && static_cast<unsigned>(padded) == std::bit_ceil(static_cast<unsigned>(size));
  };
  if (pads(texture->width(), width) && pads(texture->height(), height)) BleedEdges(*texture, width, height);
  return texture;
}

engine::TexturePtr LoadResource(std::string_view texname, float width, float height, bool withalpha) {
  const std::string name = "gfx/" + std::string(texname);
  const std::optional<std::filesystem::path> file = engine::Resources::Find(name);
  if (file) {
    const std::filesystem::path kind = file->extension();
    if (kind == ".bytes") return Decode(*file, static_cast<int>(width), static_cast<int>(height), withalpha);
    if (kind != ".png" && kind != ".jpg" && kind != ".jpeg" && kind != ".webp") {
      throw engine::ContentError("The resource '" + file->string() + "' is no picture");
    }
  }
  return engine::Resources::LoadTexture(name);
}

}  // namespace

const TzTexture* TexturesContainer::Get(std::string_view texname, float width, float height, bool withalpha) {
  auto& textures = engine::Service<Cache>().Textures;
  auto known = textures.find(texname);
  if (known == textures.end()) {
    const engine::TexturePtr listed = OrvaneTextureWrapper::TryGetSpriteTexture(texname);
    const engine::TexturePtr tex = listed ? listed : LoadResource(texname, width, height, withalpha);
    if (!tex) return nullptr;
    // Size and alpha count only for the call that loads the texture; later calls with the same
    // name get this entry whatever they pass. A failed load is not stored, so the next call tries
    // again.
    known = textures.emplace(texname, Cache::Entry{{tex, !listed, tex->density()}}).first;
  }
  ++known->second.references;
  return &known->second.texture;
}

void TexturesContainer::Release(const engine::TexturePtr& texture) {
  // Several names can share one texture (the inventory's dummy), so an entry that still has references is chosen.
  for (auto& [name, entry] : engine::Service<Cache>().Textures) {
    // Purge looks for a count of exactly 0, so an entry taken down to -1 would never be dropped.
    if (entry.texture.tex != texture || entry.references == 0) continue;
    --entry.references;
    return;
  }
}

void TexturesContainer::Purge() {
  std::erase_if(engine::Service<Cache>().Textures, [](const auto& named) { return named.second.references == 0; });
}

// Entries still in use go as well, and with them the pointers that Get returned.
void TexturesContainer::Clear() { engine::Service<Cache>().Textures.clear(); }

std::string& TexturesContainer::curLoc() { return engine::Service<Cache>().curLoc; }

}  // namespace media
