// An application on the headless platform, with a player's hands and eyes. Positions are screen pixels with y up.
//
//   support::Pack pack;
//   pack.AddScene("Test", R"(<Object name="Lamp"><Lamp/></Object>)");
//   support::App app(pack, {.registry = registry});
//   app.Load("Test");
//   app.Click({512, 384});
//   EXPECT_THAT(app.Errors(), IsEmpty());
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/object.h"
#include "platform/headless/headless_platform.h"
#include "support/pack.h"

namespace support {

struct AppOptions {
  engine::Registry registry;
  platform::Device device;
  std::filesystem::path dataFolder;  // empty: a new one that goes with the application
  std::uint64_t seed = 1;
};

// Only one may exist at a time.
class App {
 public:
  // With an empty pack, for code that only needs the services.
  explicit App(AppOptions options = {});
  explicit App(const TempFolder& pack, AppOptions options = {}) : App(pack.path(), std::move(options)) {}
  explicit App(const std::filesystem::path& contentFolder, AppOptions options = {});

  platform::HeadlessPlatform& platform() { return platform_; }
  engine::Application& application() { return application_; }
  std::filesystem::path dataFolder() { return platform_.DataFolder(); }
  bool hasQuit() const { return hasQuit_; }

  // Frames are 1/60 s unless platform().frameSeconds is changed.
  void Step(int frames = 1);
  void Run(double seconds);
  // Answers whether `done` came true in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double atMostSeconds = 10);
  // Loads a scene in single mode and runs its first frame.
  void Load(const std::string& scene);

  // The first object of that name or path, active or not, and its component. Both throw when there is none.
  engine::Object& Find(std::string_view path) const;
  template <class T>
  T& Get(std::string_view path) const {
    if (T* component = Find(path).Get<T>()) return *component;
    throw std::runtime_error("'" + std::string(path) + "' has no component of that kind");
  }

  // Each of these feeds one event and runs one frame.
  void MoveMouse(engine::Vec2 position);
  void MouseDown(int button = engine::kLeftButton);
  void MouseUp(int button = engine::kLeftButton);
  void Scroll(float notches);
  void TouchDown(engine::Vec2 position, int finger = 0);
  void TouchMove(engine::Vec2 position, int finger = 0);
  void TouchUp(engine::Vec2 position, int finger = 0);
  void KeyDown(engine::Key key);
  void KeyUp(engine::Key key);
  void Type(std::string text);
  void SetFocus(bool focused);
  void SetPaused(bool paused);
  void RequestQuit();

  // Whole gestures; the last frame that each runs is the one of the release.
  void Click(engine::Vec2 position, int button = engine::kLeftButton);
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 8);
  void Tap(engine::Vec2 position);
  void Swipe(engine::Vec2 from, engine::Vec2 to, int frames = 8);
  void Press(engine::Key key);

  engine::DrawList Draw();
  engine::Pixel PixelAt(engine::Vec2 position);
  void SavePng(const std::filesystem::path& file);

  std::vector<std::string> Errors() const { return Lines(engine::log::Level::Error); }
  std::vector<std::string> Warnings() const { return Lines(engine::log::Level::Warning); }
  // The log's lines of one level, or all.
  std::vector<std::string> Lines(std::optional<engine::log::Level> level = std::nullopt) const;
  // How many lines hold `text`.
  int Logged(std::string_view text) const;
  void ClearLog() { platform_.log.clear(); }

  // Called after every frame, also in the middle of a gesture. What it throws leaves the call that ran the frame.
  std::function<void()> afterFrame;

 private:
  void Send(engine::PlatformEvent event);

  TempFolder scratch_;
  platform::HeadlessPlatform platform_;
  engine::Application application_;
  engine::Vec2 mouse_{0};
  bool hasQuit_ = false;
};

}  // namespace support
