// Textures in the form in which both canvases draw them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/texture.h"

namespace platform {

// Rows of 0xAARRGGBB, top row first. The alpha is multiplied in, so that filtering does not pull the colour of
// transparent pixels into an edge as a dark fringe.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// The texture at a level of detail: each level halves the one before.
Bitmap MakeBitmap(engine::Texture& texture, int level);
// The same of a file, on any thread. Throws std::runtime_error when it is damaged.
Bitmap MakeBitmap(const engine::PictureFile& file, int level);

}  // namespace platform
