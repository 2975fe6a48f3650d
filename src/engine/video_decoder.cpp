// Turns a video file into the picture that belongs to a moment of it.
#include "engine/video_decoder.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

// Containers round frame times to milliseconds.
constexpr double kTimeSlack = 0.001;
// Further ahead than this, going by a key frame beats decoding everything between.
constexpr double kSeekDistance = 2;

}  // namespace

VideoDecoder::VideoDecoder(const std::filesystem::path& file)
    : reader_(file, StreamReader::Kind::Video),
      shown_(av_frame_alloc()),
      next_(av_frame_alloc()),
      converted_(av_frame_alloc()) {
  has_next_ = reader_.Next(*next_);
  if (!has_next_) reader_.Fail("it has no frames");
}

void VideoDecoder::Restart(double seconds) {
  reader_.Seek(seconds < kSeekDistance ? 0 : seconds);
  has_next_ = reader_.Next(*next_);
  if (has_next_) has_shown_ = false;
}

bool VideoDecoder::MoveTo(double seconds) {
  if (seconds < position_ || seconds > position_ + kSeekDistance) Restart(seconds);
  position_ = seconds;
  bool moved = false;
  while (has_next_ && (!has_shown_ || reader_.TimeOf(*next_) <= seconds + kTimeSlack)) {
    std::swap(shown_, next_);
    has_shown_ = moved = true;
    has_next_ = reader_.Next(*next_);
  }
  return moved;
}

void VideoDecoder::CopyTo(std::span<uint8_t> rgba, int width, int height) {
  scaler_.reset(sws_getCachedContext(scaler_.release(), shown_->width, shown_->height,
                                     static_cast<AVPixelFormat>(shown_->format), width, height, AV_PIX_FMT_RGBA,
                                     SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr));
  if (!scaler_) reader_.Fail("its pixel format is not supported");
  const int* colours = sws_getCoefficients(shown_->colorspace);
  constexpr int kUnchanged = 1 << 16;
  sws_setColorspaceDetails(scaler_.get(), colours, shown_->color_range == AVCOL_RANGE_JPEG, colours, 1, 0, kUnchanged,
                           kUnchanged);

  // The scaler may write past the end of a row, so it gets padded rows of its own.
  if (converted_->width != width || converted_->height != height) {
    av_frame_unref(converted_.get());
    converted_->format = AV_PIX_FMT_RGBA;
    converted_->width = width;
    converted_->height = height;
    if (av_frame_get_buffer(converted_.get(), 0) < 0) reader_.Fail("its frames are too large");
  }
  sws_scale(scaler_.get(), shown_->data, shown_->linesize, 0, shown_->height, converted_->data, converted_->linesize);
  av_image_copy_to_buffer(rgba.data(), static_cast<int>(rgba.size()), converted_->data, converted_->linesize,
                          AV_PIX_FMT_RGBA, width, height, 1);
}

}  // namespace engine
