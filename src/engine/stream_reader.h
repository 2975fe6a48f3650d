// Decodes one stream of a media file, frame by frame. The sound and video decoders stand on it.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;
struct SwsContext;

namespace engine {

struct MediaDeleter {
  void operator()(AVCodecContext* codec) const;
  void operator()(AVFormatContext* format) const;
  void operator()(AVFrame* frame) const;
  void operator()(AVPacket* packet) const;
  void operator()(SwrContext* resampler) const;
  void operator()(SwsContext* scaler) const;
};

template <class T>
using MediaPtr = std::unique_ptr<T, MediaDeleter>;

// Every failure is a std::runtime_error that names the file.
class StreamReader {
 public:
  enum class Kind { Sound, Video };

  // Reads the file's header only: the codec starts with the first frame asked for.
  StreamReader(std::filesystem::path file, Kind kind);

  const AVStream& stream() const { return *stream_; }
  double length() const;
  bool HasSound() const;

  // Decodes the next frame into `frame`; false at the end of the stream.
  bool Next(AVFrame& frame);
  // Seconds from the start of the stream to a frame that it gave.
  double TimeOf(const AVFrame& frame) const;
  // Goes to the last key frame that is not after `seconds`.
  void Seek(double seconds);

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  void Check(int result) const;
  bool FindStream();
  bool HeaderSuffices() const;
  void StartCodec();
  void SendPacket();

  std::filesystem::path file_;
  Kind kind_;
  MediaPtr<AVFormatContext> format_;
  AVStream* stream_ = nullptr;
  MediaPtr<AVCodecContext> codec_;
  MediaPtr<AVPacket> packet_;
};

}  // namespace engine
