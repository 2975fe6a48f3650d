// Streams a sound file as the samples that a device plays.
#include "engine/sound_decoder.h"

#include <algorithm>

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

namespace engine {

SoundDecoder::SoundDecoder(const std::filesystem::path& file, double start_seconds)
    : reader_(file, StreamReader::Kind::Sound), frame_(av_frame_alloc()), skip_until_(start_seconds) {
  if (start_seconds > 0) reader_.Seek(start_seconds);
}

size_t SoundDecoder::Read(std::span<float> samples) {
  size_t written = 0;
  while (written < samples.size() && (used_ < decoded_.size() || DecodeMore())) {
    const size_t count = std::min(samples.size() - written, decoded_.size() - used_);
    std::copy_n(decoded_.data() + used_, count, samples.data() + written);
    used_ += count;
    written += count;
  }
  return written;
}

void SoundDecoder::Rewind() {
  reader_.Seek(0);
  decoded_.clear();
  used_ = 0;
  skip_until_ = 0;
}

void SoundDecoder::StartResampler() {
  AVChannelLayout stereo;
  av_channel_layout_default(&stereo, kChannels);
  SwrContext* resampler = nullptr;
  swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, kSampleRate, &frame_->ch_layout,
                      static_cast<AVSampleFormat>(frame_->format), frame_->sample_rate, 0, nullptr);
  resampler_.reset(resampler);
  // Left to itself the resampler spreads one channel over two at -3 dB.
  constexpr double kBothSides[kChannels] = {1, 1};
  if (resampler && frame_->ch_layout.nb_channels == 1) swr_set_matrix(resampler, kBothSides, 1);
  if (!resampler || swr_init(resampler) < 0) reader_.Fail("its sample format is not supported");
  source_ = {frame_->format, frame_->sample_rate, frame_->ch_layout.nb_channels};
}

bool SoundDecoder::DecodeMore() {
  if (!reader_.Next(*frame_)) return false;
  if (source_ != std::array{frame_->format, frame_->sample_rate, frame_->ch_layout.nb_channels}) StartResampler();

  const int room = swr_get_out_samples(resampler_.get(), frame_->nb_samples);
  decoded_.resize(static_cast<size_t>(std::max(room, 0)) * kChannels);
  auto* out = reinterpret_cast<uint8_t*>(decoded_.data());
  const int count =
      swr_convert(resampler_.get(), &out, room, const_cast<const uint8_t**>(frame_->extended_data), frame_->nb_samples);
  if (count < 0) reader_.Fail("its samples cannot be converted");
  decoded_.resize(static_cast<size_t>(count) * kChannels);

  const double early = skip_until_ > 0 ? std::max(skip_until_ - reader_.TimeOf(*frame_), 0.0) : 0;
  used_ = std::min(decoded_.size(), static_cast<size_t>(early * kSampleRate) * kChannels);
  if (used_ < decoded_.size()) skip_until_ = 0;
  return true;
}

}  // namespace engine
