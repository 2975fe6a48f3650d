// Decodes picture files on threads of their own.
#include "platform/drawing/texture_copies.h"

#include <mutex>
#include <stdexcept>

#include <malloc.h>

#include "engine/log.h"

namespace platform {
namespace {

// Left to itself, glibc gives each thread a heap and lets each heap keep the largest pictures that it has seen, which
// doubles the game's memory.
void KeepHeapsSmall() {
#ifdef __GLIBC__
  constexpr int kReturnedAtOnce = 3 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kReturnedAtOnce);
  mallopt(M_TRIM_THRESHOLD, 4 * kReturnedAtOnce);
#endif
}

}  // namespace

std::future<Bitmap> StartDecoding(std::shared_ptr<const engine::PictureFile> file, int level) {
  static std::once_flag once;
  std::call_once(once, KeepHeapsSmall);
  return std::async(std::launch::async, [file = std::move(file), level] { return MakeBitmap(*file, level); });
}

Bitmap AwaitBitmap(std::future<Bitmap>& decoding) try {
  return decoding.get();
} catch (const std::runtime_error& error) {
  engine::log::Write(engine::log::Level::Error, error.what());
  return {1, 1, {0}};
}

}  // namespace platform
