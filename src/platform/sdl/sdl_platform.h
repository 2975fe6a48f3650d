// The platform of a real window.
#pragma once

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform.h"
#include "platform/sdl/window.h"

namespace platform {

class Speaker;

class SdlPlatform final : public engine::Platform {
 public:
  struct Options {
    std::string title;
    std::string dataFolderName;  // within the user's folder for application data; it also names the log file
  };

  // Throws std::runtime_error when there is no display or no data folder.
  explicit SdlPlatform(const Options& options);
  ~SdlPlatform() override;

  float NextFrame() override;
  void PollEvents(std::vector<engine::PlatformEvent>& events) override;
  std::uint64_t RandomSeed() override;
  engine::ScreenInfo MeasureScreen() override { return window_.Measure(); }
  void SetFullscreen(bool fullscreen) override { window_.SetFullscreen(fullscreen); }
  bool WantsFrame() override { return window_.IsVisible(); }
  void Present(const engine::DrawList& list) override { window_.Present(list); }
  // Both canvases do all that a GPU of this level does for the engine.
  int ShaderLevel() override { return 30; }
  // Desktops always claim a mouse, so this tells whether one was used more recently than a finger.
  bool MousePresent() override { return mouseInUse_; }
  void ShowCursor(bool visible) override;
  void SetCursor(const std::shared_ptr<engine::Texture>& picture, engine::Vec2 hotspot) override;
  void SetTextInput(bool on) override;
  engine::AudioDevice* Audio() override;
  // "content", beside the executable.
  std::filesystem::path ContentFolder() override { return contentFolder_; }
  std::filesystem::path DataFolder() override { return dataFolder_; }
  bool OpenLink(const std::string& url) override;
  void Log(engine::log::Level level, std::string_view line) override;

 private:
  using Time = std::chrono::steady_clock::time_point;

  struct Library {
    explicit Library(const std::string& applicationName);
    ~Library();
  };

  Library library_;
  std::filesystem::path contentFolder_;
  std::filesystem::path dataFolder_;
  std::ofstream logFile_;
  Window window_;
  SdlPtr<SDL_Cursor> cursor_;
  std::unique_ptr<Speaker> speaker_;
  Time lastFrame_ = Time::clock::now();
  Time frameDue_ = lastFrame_;
  bool mouseInUse_ = true;
  int fingersDown_ = 0;
};

}  // namespace platform
