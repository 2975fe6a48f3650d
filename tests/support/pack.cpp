// Writes a test's scenes, pictures and sounds.
#include "support/pack.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/sdl_pointer.h"
#include "support/video_writer.h"

// Builds the files of a content pack from short descriptions: XML scenes and templates, PNG
// pictures, fonts, WAV sounds and videos. Text and sound are composed in memory and handed to
// Write, while pictures and videos let Write make an empty file first and then have their encoder
// fill it. The printer here shows a pixel's channels as numbers when an expectation fails; it
// stands in the namespace of Pixel because the test library looks it up there.
void engine::PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("rgba({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace support {
namespace {

// Puts the lowest byte first, as WAV needs: 8000 in 4 bytes becomes 40 1F 00 00 in hexadecimal.
std::string LittleEndian(std::size_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
  return text;
}

// The length counts the body alone, without the tag and the length field itself.
std::string Chunk(const std::string& tag, const std::string& body) { return tag + LittleEndian(body.size(), 4) + body; }

}  // namespace

void Pack::AddScene(std::string_view name, std::string_view objects) const {
  Write(fmt::format("scenes/{}.xml", name), fmt::format("<Scene>{}</Scene>", objects));
}

void Pack::AddTemplates(std::string_view templates, std::string_view file) const {
  Write(fmt::format("templates/{}.xml", file), fmt::format("<Templates>{}</Templates>", templates));
}

void Pack::AddPng(std::string_view name, int width, int height, engine::Pixel color) const {
  AddPng(name, width, height, [color](int, int) { return color; });
}

void Pack::AddPng(std::string_view name, int width, int height,
                  const std::function<engine::Pixel(int x, int y)>& paint) const {
  std::vector<engine::Pixel> pixels;
  // Goes row by row from the top: with a width of 4, i = 6 is x 2, y 1.
  for (int i = 0; i < width * height; ++i) pixels.push_back(paint(i % width, i / width));
  // The surface borrows the vector's memory instead of copying it, so the pixels must outlive it.
  const platform::SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  // Writing nothing makes the folders on the way and yields the path for the encoder.
  if (IMG_SavePNG(surface.get(), Write(fmt::format("{}.png", name), "").c_str()) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
}

void Pack::AddFonts() const {
  const std::filesystem::path installed = "/usr/share/fonts/truetype";
  std::filesystem::create_directories(path() / "fonts");
  for (const auto& [face, file] : {std::pair{"regular.ttf", "vollkorn/Vollkorn-Medium.ttf"},
                                   {"bold.ttf", "vollkorn/Vollkorn-Bold.ttf"},
                                   {"italic.ttf", "vollkorn/Vollkorn-MediumItalic.ttf"},
                                   {"fallback.ttf", "dejavu/DejaVuSans.ttf"}}) {
    // Throws when a font is not installed or the face is already in the pack, so call this once
    // for a pack.
    std::filesystem::copy_file(installed / file, path() / "fonts" / face);
  }
}

void Pack::AddWav(std::string_view name, double seconds) const {
  constexpr int kRate = 8000;
  const std::string format = LittleEndian(/*PCM*/ 1, 2) + LittleEndian(/*channels*/ 1, 2) + LittleEndian(kRate, 4) +
                             LittleEndian(/*bytes a second*/ 2 * kRate, 4) + LittleEndian(/*bytes a frame*/ 2, 2) +
                             LittleEndian(/*bits*/ 16, 2);
  std::string samples;
  // A level of 0.25 is the 16-bit sample 8192.
  for (int i = 0; i < seconds * kRate; ++i) samples += LittleEndian(static_cast<std::size_t>(kSoundLevel * 32768), 2);
  Write(fmt::format("{}.wav", name), Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples)));
}

void Pack::AddVideo(std::string_view name, const VideoFixture& video) const {
  WriteVideo(Write(fmt::format("{}.mkv", name), ""), video);
}

}  // namespace support
