// A platform without a window: its input is fed to it, its clock is fixed, and it draws only when asked.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "platform/drawing/bitmap.h"

namespace platform {

class SoftCanvas;

// What a headless platform pretends to be.
struct Device {
  static Device Desktop() { return {}; }
  static Device Tablet() { return {{2048, 1536, 264, {0, 0, 2048, 1536}}, false}; }
  // Held with its notch on the left.
  static Device Phone() { return {{2400, 1080, 400, {110, 0, 2290, 1080}}, false}; }

  engine::ScreenInfo screen;
  bool mousePresent = true;
  int shaderLevel = 30;
};

struct LogLine {
  engine::log::Level level;
  std::string text;
};

class HeadlessPlatform final : public engine::Platform {
 public:
  // The data folder is made if it is missing.
  HeadlessPlatform(std::filesystem::path contentFolder, std::filesystem::path dataFolder, Device device = {},
                   std::uint64_t seed = 1);
  ~HeadlessPlatform() override;

  // The next frame receives it.
  void Feed(engine::PlatformEvent event) { events_.push_back(std::move(event)); }
  // The list's picture, as a window would show it; good until the next call.
  const Bitmap& Render(const engine::DrawList& list);
  // As a JPEG if the name ends in ".jpg", else as a PNG. Makes the file's folder if need be. Throws std::runtime_error
  // when the file cannot be written.
  void SavePicture(const engine::DrawList& list, const std::filesystem::path& file);

  // These may be changed between frames.
  Device device;
  float frameSeconds = 1.F / 60;
  engine::AudioDevice* audio = nullptr;
  bool opensLinks = true;

  // What the application has done to the outside world.
  std::vector<LogLine> log;
  std::vector<std::string> links;
  bool cursorVisible = true;
  std::shared_ptr<engine::Texture> cursor;
  bool textInput = false;

  float NextFrame() override { return frameSeconds; }
  void PollEvents(std::vector<engine::PlatformEvent>& events) override;
  std::uint64_t RandomSeed() override { return seed_; }
  engine::ScreenInfo MeasureScreen() override { return device.screen; }
  void SetFullscreen(bool fullscreen) override { device.screen.fullscreen = fullscreen; }
  bool WantsFrame() override { return false; }
  void Present(const engine::DrawList& list) override { Render(list); }
  int ShaderLevel() override { return device.shaderLevel; }
  bool MousePresent() override { return device.mousePresent; }
  void ShowCursor(bool visible) override { cursorVisible = visible; }
  void SetCursor(const std::shared_ptr<engine::Texture>& picture, engine::Vec2) override { cursor = picture; }
  void SetTextInput(bool on) override { textInput = on; }
  engine::AudioDevice* Audio() override { return audio; }
  std::filesystem::path ContentFolder() override { return contentFolder_; }
  std::filesystem::path DataFolder() override { return dataFolder_; }
  bool OpenLink(const std::string& url) override;
  void Log(engine::log::Level level, std::string_view line) override { log.push_back({level, std::string(line)}); }

 private:
  std::filesystem::path contentFolder_;
  std::filesystem::path dataFolder_;
  std::uint64_t seed_;
  std::vector<engine::PlatformEvent> events_;
  std::unique_ptr<SoftCanvas> canvas_;
};

}  // namespace platform
