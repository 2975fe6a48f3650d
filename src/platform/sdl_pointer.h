// Owning pointers to SDL's objects.
#pragma once

#include <memory>

struct SDL_Cursor;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

struct SdlDeleter {
  void operator()(SDL_Cursor* cursor) const;
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

struct Bitmap;

// A surface over the bitmap's pixels, which it neither copies nor owns. Their alpha is ignored.
SdlPtr<SDL_Surface> OpaqueSurfaceOver(const Bitmap& bitmap);

}  // namespace platform
