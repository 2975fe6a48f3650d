// Turns a video file into the picture that belongs to a moment of it.
#pragma once

#include <cstdint>
#include <span>

#include "engine/stream_reader.h"

namespace engine {

// Every failure is a std::runtime_error that names the file.
class VideoDecoder {
 public:
  explicit VideoDecoder(const std::filesystem::path& file);

  // Decodes up to the frame that shows at `seconds`, or the last one; answers whether that is another frame.
  bool MoveTo(double seconds);
  // Writes that frame, stretched to the size given, as rows of RGBA bytes with straight alpha.
  void CopyTo(std::span<uint8_t> rgba, int width, int height);

 private:
  void Restart(double seconds);

  StreamReader reader_;
  MediaPtr<AVFrame> shown_;
  MediaPtr<AVFrame> next_;
  MediaPtr<AVFrame> converted_;
  MediaPtr<SwsContext> scaler_;
  bool has_shown_ = false;
  bool has_next_ = false;
  double position_ = 0;
};

}  // namespace engine
