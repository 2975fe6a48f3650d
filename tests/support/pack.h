// A small content pack that a test builds for itself, out of real files. Build it before the application starts.
#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "engine/texture.h"
#include "support/temp_folder.h"

namespace engine {
void PrintTo(const Pixel& pixel, std::ostream* out);
}

namespace support {

inline constexpr engine::Pixel kBlack{0, 0, 0, 255};
inline constexpr engine::Pixel kWhite{255, 255, 255, 255};
inline constexpr engine::Pixel kRed{255, 0, 0, 255};
inline constexpr engine::Pixel kGreen{0, 255, 0, 255};
inline constexpr engine::Pixel kBlue{0, 0, 255, 255};

struct VideoFixture {
  enum class Codec { Lossless, Vp9 };

  double seconds = 1;
  int width = 16;
  int height = 16;
  int framesPerSecond = 10;
  std::function<engine::Pixel(int frame, int x, int y)> paint = [](int, int, int) { return kWhite; };
  Codec codec = Codec::Lossless;  // both keep the alpha
  bool withSound = false;         // a steady kSoundLevel
};

// The value of every sample of a fixture's sound.
inline constexpr float kSoundLevel = 0.25F;

// Names are resource names, such as "gfx/loc/LBG000"; the extension is added. Write puts any other file in.
class Pack : public TempFolder {
 public:
  // `objects` is what stands inside <Scene>; `templates` what stands inside <Templates>.
  void AddScene(std::string_view name, std::string_view objects) const;
  void AddTemplates(std::string_view templates, std::string_view file = "test") const;
  void AddPng(std::string_view name, int width, int height, engine::Pixel color = kWhite) const;
  // y counts from the top.
  void AddPng(std::string_view name, int width, int height, const std::function<engine::Pixel(int x, int y)>&) const;
  // The four faces that labels need, from the installed fonts.
  void AddFonts() const;
  void AddWav(std::string_view name, double seconds) const;
  void AddVideo(std::string_view name, const VideoFixture& video = {}) const;
};

}  // namespace support
