// The texture cache: sprites share their pictures by name, and those that nobody uses go when the location changes.
#pragma once

#include <string>
#include <string_view>

#include "engine/texture.h"

namespace media {

struct TzTexture {
  engine::TexturePtr tex;
  bool isManuallyLoaded = false;  // by the cache, rather than by a location scene
  int scale = 1;                  // texture pixels to a design pixel
};

class TexturesContainer {
 public:
  // Counts one more reference. Looks in the loaded scenes' lists, then for the resource "gfx/" + texname, which is a
  // picture or, with the extension ".bytes", an encoded picture padded to powers of two; the other arguments matter
  // only for that. Null when there is none; throws ContentError for a resource of another kind.
  static const TzTexture* Get(std::string_view texname, float width, float height, bool withalpha);
  static void Release(const engine::TexturePtr& texture);
  // Drops the entries without references.
  static void Purge();
  static void Clear();

  // The location scene loaded last; "Unknown" before the first.
  static std::string& curLoc();
};

}  // namespace media
