// Encodes with FFmpeg's libraries and libwebp, on one thread and bit-exactly, so that the bytes are the same every
// time.
#include "painter/render/encode.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <webp/encode.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace painter {
namespace {

// Turns premultiplied images into encoded files held wholly in memory. PNG and JPEG stills are a
// one-frame run of Encoder, a clip keeps one Encoder open while its packets are muxed into a
// growing buffer, and WebP goes straight to libwebp. Pixels pass through Straighten on each path,
// because the target formats take straight alpha. An Encoder has to be fed with Send, ended with
// Close and drained with Receive, in that order. Library objects sit in Owned handles, so that a
// thrown error still releases them.
struct Free {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwsContext* context) const { sws_freeContext(context); }
  void operator()(AVFormatContext* context) const { avformat_free_context(context); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

// FFmpeg reports failure as a negative number, so zero and positive results pass. `what` completes
// the sentence, as in "FFmpeg cannot encode a frame".
void Check(int status, const char* what) {
  if (status < 0) throw std::runtime_error(std::string("FFmpeg cannot ") + what);
}

// Straight alpha. Clear pixels beside the drawing take its colour, so that filtering leaves no dark fringe.
std::vector<uint32_t> Straighten(const Image& image) {
  std::vector<uint32_t> pixels = image.pixels;
  for (uint32_t& pixel : pixels) {
    const uint32_t alpha = pixel >> 24;
    // Opaque pixels are already straight, and an alpha of zero would divide by zero below.
    if (alpha == 0 || alpha == 255) continue;
    uint32_t straight = alpha << 24;
    // With alpha 128 a stored 64 becomes 64 * 255 / 128 = 127. The cap stops a channel larger than
    // its alpha from spilling into the next one.
    for (int shift : {0, 8, 16}) straight |= std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift;
    pixel = straight;
  }
  const int count = static_cast<int>(pixels.size());
  for (int index = 0; index < count; ++index) {
    if (pixels[index] != 0) continue;
    for (int near : {index - 1, index + 1, index - image.width, index + image.width}) {
      // A filled pixel gets colour but keeps alpha 0, so it never serves as a source itself and
      // the colour spreads by one pixel only. Where several neighbours qualify, the last one tried
      // wins.
      if (near >= 0 && near < count && pixels[near] >> 24) pixels[index] = pixels[near] & 0xffffff;
    }
  }
  return pixels;
}

// Wraps one FFmpeg video encoder and the converter that feeds it. Both take their size from the
// sample image, so every image sent must have that size.
class Encoder {
 public:
  Encoder(const char* name, AVPixelFormat format, const Image& sample, int fps, const char* options) {
    av_log_set_level(AV_LOG_ERROR);
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec) throw std::runtime_error(std::string("FFmpeg lacks the encoder ") + name);
    context_.reset(avcodec_alloc_context3(codec));
    context_->width = sample.width;
    context_->height = sample.height;
    context_->pix_fmt = format;
    // One tick is one frame, which lets Send use a plain counter as the timestamp.
    context_->time_base = {1, fps};
    context_->framerate = {fps, 1};
    context_->thread_count = 1;
    context_->flags |= AV_CODEC_FLAG_BITEXACT;
    AVDictionary* settings = nullptr;
    av_dict_parse_string(&settings, options, "=", " ", 0);
    // Opening takes the options it knows out of the dictionary and leaves the rest, so what
    // remains must be freed here. The status is checked only afterwards, so that a failure does
    // not leak it.
    const int status = avcodec_open2(context_.get(), codec, &settings);
    av_dict_free(&settings);
    Check(status, "open an encoder");
    // Source and target sizes are equal, so this changes only the pixel format. RGB32 is FFmpeg's
    // name for ARGB in a native 32-bit integer, the layout of Image's pixels.
    converter_.reset(sws_getContext(sample.width, sample.height, AV_PIX_FMT_RGB32, sample.width, sample.height, format,
                                    SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
  }

  const AVCodecContext* context() const { return context_.get(); }

  void Send(const Image& image) {
    const Owned<AVFrame> frame(av_frame_alloc());
    frame->width = image.width;
    frame->height = image.height;
    frame->format = context_->pix_fmt;
    frame->pts = sent_++;
    // Allocates by the width, height and format set above, so those must come first.
    Check(av_frame_get_buffer(frame.get(), 0), "make a frame");
    std::vector<uint32_t> pixels = Straighten(image);
    pixels.resize(pixels.size() + AV_INPUT_BUFFER_PADDING_SIZE);  // the converter reads ahead
    // Packed RGB lies in a single plane; the other pointers stay null.
    const uint8_t* const planes[4] = {reinterpret_cast<const uint8_t*>(pixels.data())};
    const int strides[4] = {image.width * 4};
    sws_scale(converter_.get(), planes, strides, 0, image.height, frame->data, frame->linesize);
    Check(avcodec_send_frame(context_.get(), frame.get()), "encode a frame");
  }

  // A null frame switches the encoder to draining: Receive then hands out what is left, and no
  // further image may be sent.
  void Close() { avcodec_send_frame(context_.get(), nullptr); }

  // Empty while the encoder has nothing to give.
  Owned<AVPacket> Receive() {
    Owned<AVPacket> packet(av_packet_alloc());
    // A negative status also means "needs more input" or "finished", so it becomes an empty
    // pointer that ends the caller's loop.
    if (avcodec_receive_packet(context_.get(), packet.get()) < 0) packet.reset();
    return packet;
  }

 private:
  Owned<AVCodecContext> context_;
  Owned<SwsContext> converter_;
  int sent_ = 0;
};

std::string EncodeStill(const Image& image, const char* codec, AVPixelFormat format, const char* options) {
  Encoder encoder(codec, format, image, 1, options);
  encoder.Send(image);
  encoder.Close();
  const Owned<AVPacket> packet = encoder.Receive();
  // An empty packet is turned into a negative status so that Check throws.
  Check(packet ? 0 : -1, "encode a picture");
  return {reinterpret_cast<const char*>(packet->data), static_cast<size_t>(packet->size)};
}

}  // namespace

std::string EncodePng(const Image& image) {
  return EncodeStill(image, "png", AV_PIX_FMT_RGBA, "pred=paeth compression_level=4");
}

// This format has no alpha channel, so transparency is lost. Equal limits pin the quantiser to 3
// whatever the picture holds.
std::string EncodeJpeg(const Image& image) { return EncodeStill(image, "mjpeg", AV_PIX_FMT_YUVJ420P, "qmin=3 qmax=3"); }

std::string EncodeWebp(const Image& image) {
  constexpr float kQuality = 90;
  WebPConfig config;
  WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, kQuality);
  config.method = 2;         // the slower ones save a twentieth for twice the time
  config.use_sharp_yuv = 1;  // keeps colour from bleeding across inked edges
  std::vector<uint32_t> pixels = Straighten(image);
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  WebPPicture picture;
  WebPPictureInit(&picture);
  // Makes libwebp read the `argb` buffer instead of separate YUV planes.
  picture.use_argb = 1;
  // The stride counts pixels here, not bytes.
  picture.width = picture.argb_stride = image.width;
  picture.height = image.height;
  // The picture only borrows this memory, so `pixels` must live until the encoding is done.
  picture.argb = pixels.data();
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  const bool encoded = WebPEncode(&config, &picture);
  // The bytes are copied and both libwebp objects released before the result is tested, so the
  // throw leaks nothing.
  std::string bytes(writer.mem, writer.mem + writer.size);
  WebPPictureFree(&picture);
  WebPMemoryWriterClear(&writer);
  if (!encoded) throw std::runtime_error("libwebp cannot encode a picture");
  return bytes;
}

std::string EncodeWebm(int frames, int fps, bool transparent, const std::function<Image(int)>& frame) {
  // The encoder needs the frame size before it can open, so frame 0 is made early and reused in
  // the loop rather than asked for twice.
  const Image first = frame(0);
  Encoder encoder("libvpx-vp9", transparent ? AV_PIX_FMT_YUVA420P : AV_PIX_FMT_YUV420P, first, fps,
                  "deadline=realtime cpu-used=6 crf=24 b=0 qmin=12 qmax=30 lag-in-frames=0 auto-alt-ref=0 g=240");
  AVFormatContext* opened = nullptr;
  Check(avformat_alloc_output_context2(&opened, nullptr, "webm", nullptr), "write WebM");
  const Owned<AVFormatContext> file(opened);
  file->flags |= AVFMT_FLAG_BITEXACT;
  AVStream* stream = avformat_new_stream(file.get(), nullptr);
  // Has to follow the opening of the encoder, which fills in these parameters, and precede the
  // header, which stores them.
  avcodec_parameters_from_context(stream->codecpar, encoder.context());
  stream->avg_frame_rate = {fps, 1};
  Check(avio_open_dyn_buf(&file->pb), "make a buffer");
  file->pb->seekable = AVIO_SEEKABLE_NORMAL;  // the clip's length is written into the header afterwards
  Check(avformat_write_header(file.get(), nullptr), "begin a clip");

  // Runs one round more than there are frames: with 24 frames, rounds 0 to 23 send and round 24
  // closes, and the same inner loop collects the last packets.
  for (int index = 0; index <= frames; ++index) {
    if (index == frames) {
      encoder.Close();
    } else {
      encoder.Send(index == 0 ? first : frame(index));
    }
    while (const Owned<AVPacket> packet = encoder.Receive()) {
      // The duration is in encoder ticks, so it is set before the rescaling. In WebM's
      // milliseconds, frame 6 at 12 fps lands at 500.
      packet->duration = 1;
      av_packet_rescale_ts(packet.get(), encoder.context()->time_base, stream->time_base);
      Check(av_write_frame(file.get(), packet.get()), "write a frame");
    }
  }
  Check(av_write_trailer(file.get()), "end a clip");
  uint8_t* buffer = nullptr;
  // Closes the stream and hands over its memory, which must then be freed with av_free. The
  // trailer has to be written before this.
  const int size = avio_close_dyn_buf(file->pb, &buffer);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  av_free(buffer);
  return bytes;
}

}  // namespace painter
