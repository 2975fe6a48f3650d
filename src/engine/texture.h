// A picture. Its pixels are made only when somebody asks for them, so a game that is not drawn decodes nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;  // the alpha is not multiplied in

  bool operator==(const Pixel&) const = default;
};

class PictureFile;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
 public:
  // Fills all width x height pixels, top row first.
  using Source = std::function<void(std::span<Pixel>)>;

  // Transparent until it is edited or given a source.
  Texture(std::string name, int width, int height);
  // Reads only the size for now. None, and an error in the log, when the file is no picture.
  static TexturePtr FromFile(const std::filesystem::path& path);
  // Decodes PNG, JPEG and the like at once. None when the bytes are no picture.
  static TexturePtr Decode(std::string name, std::string_view bytes);

  // The file's name without folder and extension: "LBG012.hd".
  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Texture pixels to a design pixel: 2 when the name ends in ".hd", else 1.
  int density() const;

  // Top row first. Good until the next change.
  std::span<const Pixel> Pixels();
  // The same into transparent memory of the caller's, without keeping any here.
  void CopyTo(std::span<Pixel> pixels);
  // Transparent outside the picture; y counts from the top.
  Pixel At(int x, int y);
  // For writing; the pixels are kept from then on.
  std::span<Pixel> Edit();
  // Replaces the picture. The source runs when the pixels are next asked for.
  void SetSource(Source source);
  // The file that holds exactly this picture, if there is one.
  const std::shared_ptr<const PictureFile>& file() const { return file_; }

  // A platform keeps its copy under the id, which is never used again, and refreshes it when the revision grows.
  std::uint64_t id() const { return id_; }
  std::uint64_t revision() const { return revision_; }

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
  Source source_;
  std::shared_ptr<const PictureFile> file_;
  std::uint64_t id_;
  std::uint64_t revision_ = 0;
};

// As a scene field: a resource name, with or without "gfx/" in front. An empty text is no texture.
void Parse(std::string_view text, TexturePtr& value);

}  // namespace engine
