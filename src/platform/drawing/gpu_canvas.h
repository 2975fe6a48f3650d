// Draws through an SDL renderer, with one call for each batch.
#pragma once

#include <vector>

#include <SDL_render.h>

#include "engine/draw_list.h"
#include "platform/drawing/texture_copies.h"
#include "platform/sdl_pointer.h"

namespace platform {

class GpuCanvas {
 public:
  // The renderer outlives the canvas.
  explicit GpuCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Whether the renderer can blend premultiplied alpha, as every GPU's can.
  static bool Suits(SDL_Renderer* renderer);
  void Draw(const engine::DrawList& list);

 private:
  class Copy {
   public:
    void Set(const Bitmap& bitmap, SDL_Renderer* renderer);
    SDL_Texture* texture() const { return texture_.get(); }

   private:
    SdlPtr<SDL_Texture> texture_;
  };

  void AddQuad(const engine::Quad& quad, float screenHeight);
  void Flush(const engine::DrawList::Batch& batch, int level);

  SDL_Renderer* renderer_;
  TextureCopies<Copy> copies_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace platform
