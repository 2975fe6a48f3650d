// Frees SDL's objects.
#include "platform/sdl_pointer.h"

#include <SDL.h>

#include "platform/drawing/bitmap.h"

namespace platform {

// Frees each kind of SDL object with the call that SDL has for it, picked by the pointer's type,
// so that one deleter serves every SdlPtr here. It also lays a surface over a bitmap's pixels.
void SdlDeleter::operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

// The bitmap must outlive the surface, and callers may only read through it, since the cast drops
// const. Rows have no padding: 640 pixels take 2560 bytes.
SdlPtr<SDL_Surface> OpaqueSurfaceOver(const Bitmap& bitmap) {
  return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels.data()),
                                                                bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                                                SDL_PIXELFORMAT_XRGB8888));
}

}  // namespace platform
