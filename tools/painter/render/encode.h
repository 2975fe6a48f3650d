// Images as the bytes of PNG, JPEG, WebP and WebM files.
#pragma once

#include <functional>
#include <string>

#include "painter/render/image.h"

namespace painter {

std::string EncodePng(const Image& image);
std::string EncodeJpeg(const Image& image);
// The alpha stays exact.
std::string EncodeWebp(const Image& image);
// VP9. Asks for the frames in order.
std::string EncodeWebm(int frames, int fps, bool transparent, const std::function<Image(int)>& frame);

}  // namespace painter
