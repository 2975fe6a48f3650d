// Decodes one stream of a media file, frame by frame.
#include "engine/stream_reader.h"

#include <stdexcept>

#include <fmt/format.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

// WebM keeps alpha in a side stream that only libvpx's decoders read.
const AVCodec* ChooseDecoder(const AVStream& stream) {
  const AVCodecID id = stream.codecpar->codec_id;
  const AVDictionaryEntry* alpha = av_dict_get(stream.metadata, "alpha_mode", nullptr, 0);
  if (alpha && std::string_view(alpha->value) == "1" && (id == AV_CODEC_ID_VP8 || id == AV_CODEC_ID_VP9)) {
    if (const AVCodec* vpx = avcodec_find_decoder_by_name(id == AV_CODEC_ID_VP8 ? "libvpx" : "libvpx-vp9")) return vpx;
  }
  return avcodec_find_decoder(id);
}

AVStream* FirstStream(const AVFormatContext& format, AVMediaType type) {
  for (unsigned i = 0; i < format.nb_streams; ++i) {
    if (format.streams[i]->codecpar->codec_type == type) return format.streams[i];
  }
  return nullptr;
}

int64_t StartOf(const AVStream& stream) { return stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time; }

}  // namespace

void MediaDeleter::operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
void MediaDeleter::operator()(AVFormatContext* format) const { avformat_close_input(&format); }
void MediaDeleter::operator()(AVFrame* frame) const { av_frame_free(&frame); }
void MediaDeleter::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void MediaDeleter::operator()(SwrContext* resampler) const { swr_free(&resampler); }
void MediaDeleter::operator()(SwsContext* scaler) const { sws_freeContext(scaler); }

StreamReader::StreamReader(std::filesystem::path file, Kind kind) : file_(std::move(file)), kind_(kind) {
  // A failure is told once, in our words, not in a dozen lines of the library's.
  [[maybe_unused]] static const bool silenced = (av_log_set_level(AV_LOG_QUIET), true);

  // Without the scheme, a colon in the path would choose a protocol.
  AVFormatContext* format = nullptr;
  Check(avformat_open_input(&format, ("file:" + file_.string()).c_str(), nullptr, nullptr));
  format_.reset(format);

  // Searching the packets for what the header leaves out means decoding some, so it is the last resort.
  if (!FindStream() || !HeaderSuffices()) {
    Check(avformat_find_stream_info(format, nullptr));
    if (!FindStream() || !HeaderSuffices()) Fail("it holds nothing to play");
  }
  if (!ChooseDecoder(*stream_)) Fail("its codec is not installed");
}

bool StreamReader::FindStream() {
  stream_ = FirstStream(*format_, kind_ == Kind::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO);
  return stream_ != nullptr;
}

bool StreamReader::HeaderSuffices() const {
  const AVCodecParameters& codec = *stream_->codecpar;
  return length() > 0 && (kind_ == Kind::Sound ? codec.sample_rate > 0 : codec.width > 0 && codec.height > 0);
}

double StreamReader::length() const {
  if (stream_->duration > 0) return static_cast<double>(stream_->duration) * av_q2d(stream_->time_base);
  return format_->duration > 0 ? static_cast<double>(format_->duration) / AV_TIME_BASE : 0;
}

bool StreamReader::HasSound() const { return FirstStream(*format_, AVMEDIA_TYPE_AUDIO) != nullptr; }

void StreamReader::StartCodec() {
  const AVCodec* decoder = ChooseDecoder(*stream_);
  codec_.reset(avcodec_alloc_context3(decoder));
  packet_.reset(av_packet_alloc());
  Check(avcodec_parameters_to_context(codec_.get(), stream_->codecpar));
  codec_->pkt_timebase = stream_->time_base;
  Check(avcodec_open2(codec_.get(), decoder, nullptr));
}

void StreamReader::SendPacket() {
  while (av_read_frame(format_.get(), packet_.get()) >= 0) {
    const bool ours = packet_->stream_index == stream_->index;
    const int result = ours ? avcodec_send_packet(codec_.get(), packet_.get()) : 0;
    av_packet_unref(packet_.get());
    Check(result);
    if (ours) return;
  }
  Check(avcodec_send_packet(codec_.get(), nullptr));
}

bool StreamReader::Next(AVFrame& frame) {
  if (!codec_) StartCodec();
  int result = 0;
  while ((result = avcodec_receive_frame(codec_.get(), &frame)) == AVERROR(EAGAIN)) SendPacket();
  if (result == AVERROR_EOF) return false;
  Check(result);
  return true;
}

double StreamReader::TimeOf(const AVFrame& frame) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
  return static_cast<double>(frame.best_effort_timestamp - StartOf(*stream_)) * av_q2d(stream_->time_base);
}

void StreamReader::Seek(double seconds) {
  const int64_t stamp = StartOf(*stream_) + static_cast<int64_t>(seconds / av_q2d(stream_->time_base));
  if (seconds <= 0 || av_seek_frame(format_.get(), stream_->index, stamp, AVSEEK_FLAG_BACKWARD) < 0) {
    // Opening afresh is exact to the sample in every format, which seeking is not.
    *this = StreamReader(file_, kind_);
  } else if (codec_) {
    avcodec_flush_buffers(codec_.get());
  }
}

void StreamReader::Check(int result) const {
  if (result >= 0) return;
  char reason[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(result, reason, sizeof reason);
  Fail(reason);
}

void StreamReader::Fail(std::string_view reason) const {
  throw std::runtime_error(
      fmt::format("Cannot decode the {} '{}': {}", kind_ == Kind::Sound ? "sound" : "video", file_.string(), reason));
}

}  // namespace engine
