// A picture on disk, decoded straight into the memory of whoever wants its pixels.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/texture.h"

namespace engine {

// It uses no service, so any thread may decode it. Failures are std::runtime_error.
class PictureFile {
 public:
  // Reads only the size.
  explicit PictureFile(std::filesystem::path path);

  int width() const { return width_; }
  int height() const { return height_; }
  // Fills width x height pixels, top row first.
  void Decode(std::span<Pixel> pixels) const;
  // Whether it can be had at half its size (rounded up) for less than the whole costs.
  bool CanHalve() const { return format_ == Format::Jpeg; }
  void DecodeHalved(std::span<Pixel> pixels) const;

 private:
  enum class Format { Png, Jpeg, WebP, Other };

  bool ReadHeader();
  void DecodeAt(std::span<Pixel> pixels, int width, int height) const;

  std::filesystem::path path_;
  Format format_ = Format::Other;
  int width_ = 0;
  int height_ = 0;
};

// For a picture that is in memory already. None when the bytes are no picture.
TexturePtr DecodePicture(std::string name, std::string_view bytes);

}  // namespace engine
