// Encodes a test's video as Matroska.
#include "support/video_writer.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/stream_reader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace support {
namespace {

// Encodes a painted video, with a steady sound if asked, into a Matroska file. The constructor
// opens the file, adds the streams and writes the header; Write then paints and encodes frame
// after frame, drains the encoder and writes the trailer, and that order is required by the
// container. Pictures pass through an encoder while sound is packed as raw samples, and both leave
// through WritePacket, sharing one packet and one time base.
constexpr int kSoundRate = 8000;

// The libraries report failure as a negative number; zero and above are success.
void Check(int result) {
  if (result < 0) throw std::runtime_error("Cannot encode a video: error " + std::to_string(result));
}

struct OutputDeleter {
  void operator()(AVFormatContext* format) const {
    // Freeing the context does not close the file, so that comes first.
    avio_closep(&format->pb);
    avformat_free_context(format);
  }
};

class VideoWriter {
 public:
  VideoWriter(const std::filesystem::path& file, const VideoFixture& video) : video_(video) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, "matroska", nullptr));
    // Takes ownership before the next check can throw, so the context is freed in that case too.
    format_.reset(format);
    Check(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE));
    // The pictures must be added first: WritePacket is told 0 for pictures and 1 for sound, and
    // streams are numbered in the order they are added.
    AddPictureStream();
    if (video.withSound) AddSoundStream();
    Check(avformat_write_header(format, nullptr));
  }

  void Write() {
    for (int frame = 0; frame < std::lround(video_.seconds * video_.framesPerSecond); ++frame) {
      Encode(Paint(frame).get());
      if (video_.withSound) WriteSound(frame);
    }
    // A null frame tells the encoder that the input has ended, and it hands over the packets it
    // held back. The trailer must come after them.
    Encode(nullptr);
    Check(av_write_trailer(format_.get()));
  }

 private:
  void AddPictureStream() {
    const bool vp9 = video_.codec == VideoFixture::Codec::Vp9;
    const AVCodec* encoder = avcodec_find_encoder_by_name(vp9 ? "libvpx-vp9" : "ffv1");
    codec_.reset(avcodec_alloc_context3(encoder));
    codec_->width = video_.width;
    codec_->height = video_.height;
    codec_->pix_fmt = vp9 ? AV_PIX_FMT_YUVA420P : AV_PIX_FMT_RGB32;
    // One tick is one picture, so a frame's number serves directly as its timestamp.
    codec_->time_base = {1, video_.framesPerSecond};
    // Matroska keeps the codec's headers in the file header, so the encoder has to be told before
    // it is opened.
    codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(codec_.get(), encoder, nullptr));
    AVStream* stream = avformat_new_stream(format_.get(), nullptr);
    stream->avg_frame_rate = av_inv_q(codec_->time_base);
    Check(avcodec_parameters_from_context(stream->codecpar, codec_.get()));
  }

  void AddSoundStream() {
    AVCodecParameters& sound = *avformat_new_stream(format_.get(), nullptr)->codecpar;
    sound.codec_type = AVMEDIA_TYPE_AUDIO;
    // Raw float samples need no encoder; WriteSound fills the packets itself.
    sound.codec_id = AV_CODEC_ID_PCM_F32LE;
    sound.sample_rate = kSoundRate;
    av_channel_layout_default(&sound.ch_layout, 1);
  }

  engine::MediaPtr<AVFrame> Paint(int number) const {
    const int width = video_.width;
    const int height = video_.height;
    // The spare pixels at the end keep the scaler's wide reads past the last row inside the
    // buffer.
    std::vector<engine::Pixel> pixels(width * height + AV_INPUT_BUFFER_PADDING_SIZE);
    for (int i = 0; i < width * height; ++i) pixels[i] = video_.paint(number, i % width, i / width);

    engine::MediaPtr<AVFrame> frame(av_frame_alloc());
    frame->format = codec_->pix_fmt;
    frame->width = width;
    frame->height = height;
    frame->pts = number;
    Check(av_frame_get_buffer(frame.get(), 0));
    // The size stays the same; the scaler is here to convert RGBA to the encoder's pixel format.
    const engine::MediaPtr<SwsContext> scaler(sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height,
                                                             codec_->pix_fmt, SWS_POINT, nullptr, nullptr, nullptr));
    const std::uint8_t* planes[4] = {reinterpret_cast<const std::uint8_t*>(pixels.data())};
    const int strides[4] = {width * 4};
    sws_scale(scaler.get(), planes, strides, 0, height, frame->data, frame->linesize);
    return frame;
  }

  // One frame may yield no packet or several, so this takes packets until the encoder has none
  // ready.
  void Encode(const AVFrame* frame) {
    Check(avcodec_send_frame(codec_.get(), frame));
    while (avcodec_receive_packet(codec_.get(), packet_.get()) == 0) WritePacket(0);
  }

  void WriteSound(int frame) {
    // At 10 pictures a second this is 800 samples, the sound that lasts as long as one picture.
    const int count = kSoundRate / video_.framesPerSecond;
    Check(av_new_packet(packet_.get(), count * sizeof(float)));
    std::fill_n(reinterpret_cast<float*>(packet_->data), count, kSoundLevel);
    packet_->pts = packet_->dts = frame;
    WritePacket(1);
  }

  void WritePacket(int stream) {
    packet_->stream_index = stream;
    packet_->duration = 1;
    // The container may choose its own time base while the header is written. With milliseconds,
    // frame 3 at 10 a second becomes 300.
    av_packet_rescale_ts(packet_.get(), codec_->time_base, format_->streams[stream]->time_base);
    // The call takes over the packet's data and leaves it blank, ready for the next use.
    Check(av_interleaved_write_frame(format_.get(), packet_.get()));
  }

  // A reference, so the fixture must outlive the writer.
  const VideoFixture& video_;
  std::unique_ptr<AVFormatContext, OutputDeleter> format_;
  engine::MediaPtr<AVCodecContext> codec_;
  engine::MediaPtr<AVPacket> packet_{av_packet_alloc()};
};

}  // namespace

void WriteVideo(const std::filesystem::path& file, const VideoFixture& video) { VideoWriter(file, video).Write(); }

}  // namespace support
