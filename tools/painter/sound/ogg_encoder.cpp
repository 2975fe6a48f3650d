// Packs samples as an Ogg Vorbis file.
#include "painter/sound/ogg_encoder.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace painter::sound {
namespace {

// Compresses stereo frames with libvorbis and collects the resulting Ogg pages in a string.
// EncodeOgg feeds one Encoder in chunks and finishes with an empty write, which marks the end of
// the stream. The headers go out during construction, ahead of any audio.
constexpr float kQuality = 0.5f;
constexpr size_t kChunk = 1024;

class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, kQuality) != 0) {
      throw std::runtime_error("The Vorbis encoder does not start");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    // A constant serial number keeps it from varying between runs.
    ogg_stream_init(&stream_, /*serialno=*/1);
    WriteHeaders();
  }
  // The library's structs point at one another, so a copy would refer to the original's members
  // and free them twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  ~Encoder() {
    // Released in the reverse order of their setup, since later ones depend on earlier ones.
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  // No frames mark the end.
  void Write(std::span<const Frame> frames) {
    float** sides = vorbis_analysis_buffer(&state_, static_cast<int>(frames.size()));
    for (size_t i = 0; i < frames.size(); ++i) {
      sides[0][i] = frames[i][0];
      sides[1][i] = frames[i][1];
    }
    // A count of zero is libvorbis's signal for the end. Blocks overlap, so one write may release
    // none or several.
    vorbis_analysis_wrote(&state_, static_cast<int>(frames.size()));
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet);) {
        // FFmpeg trims the last packet to length only when an earlier page has told it the time.
        if (packet.e_o_s) WritePages(ogg_stream_flush);
        ogg_stream_packetin(&stream_, &packet);
        WritePages(ogg_stream_pageout);
      }
    }
  }

  const std::string& bytes() const { return bytes_; }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    vorbis_comment_clear(&comment);
    // Flushing closes the page early, because Vorbis audio must begin on a fresh one.
    WritePages(ogg_stream_flush);
  }

  // With ogg_stream_pageout only pages that are due come out; ogg_stream_flush also forces out a
  // part-filled one.
  void WritePages(int (*next_page)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next_page(&stream_, &page);) {
      bytes_.append(reinterpret_cast<const char*>(page.header), page.header_len);
      bytes_.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string bytes_;
};

}  // namespace

std::string EncodeOgg(const Samples& samples) {
  Encoder encoder;
  for (size_t i = 0; i < samples.size(); i += kChunk) {
    // The last chunk may be short: 2500 frames go in as 1024, 1024 and 452.
    encoder.Write(std::span(samples).subspan(i, std::min(kChunk, samples.size() - i)));
  }
  encoder.Write({});
  return encoder.bytes();
}

}  // namespace painter::sound
