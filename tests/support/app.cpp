// An application on the headless platform, with a player's hands and eyes.
#include "support/app.h"

#include <algorithm>
#include <cmath>

#include "engine/scenes.h"

namespace support {
namespace {

using Kind = engine::PlatformEvent::Kind;

// Runs the application on the headless platform and plays its user. Inputs go through Send, which
// feeds the platform one event and then runs a frame through Step, so the application has had a
// frame to handle it when the call returns; gestures are chains of these inputs. Step also
// remembers a quit and calls afterFrame. Results are read from the live objects, from a fresh
// drawing or from the platform's log.
engine::Vec2 Between(engine::Vec2 from, engine::Vec2 to, int step, int steps) {
  return from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
}

// Answers its argument so that the folder can be made inside a member initializer, before the
// platform is constructed with it.
std::filesystem::path MadeFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

App::App(AppOptions options) : App(std::filesystem::path(), std::move(options)) {}

// scratch_ is declared before platform_ and so already exists when its path is used here. It is
// also destroyed after the platform and the application, which may still use the folder.
App::App(const std::filesystem::path& contentFolder, AppOptions options)
    : platform_(contentFolder.empty() ? MadeFolder(scratch_.path() / "content") : contentFolder,
                options.dataFolder.empty() ? scratch_.path() / "data" : options.dataFolder, options.device,
                options.seed),
      application_(platform_, std::move(options.registry)) {}

void App::Step(int frames) {
  for (int i = 0; i < frames && !hasQuit_; ++i) {
    // The frame that quits still gets its afterFrame call; the loop ends after it, and later calls
    // run nothing.
    hasQuit_ = !application_.Frame();
    if (afterFrame) afterFrame();
  }
}

// Rounds to the nearest whole frame: half a second at 1/60 s a frame is 30 frames.
void App::Run(double seconds) { Step(static_cast<int>(std::lround(seconds / platform_.frameSeconds))); }

bool App::RunUntil(const std::function<bool()>& done, double atMostSeconds) {
  // The condition is tested before the clock, so one that already holds costs no frame, and one
  // that comes true in the last permitted frame still counts.
  for (double spent = 0; !done(); spent += platform_.frameSeconds) {
    if (spent >= atMostSeconds || hasQuit_) return false;
    Step();
  }
  return true;
}

void App::Load(const std::string& scene) {
  engine::Scenes::Load(scene);
  Step();
}

engine::Object& App::Find(std::string_view path) const {
  // Without a slash this is npos, and the substr below then yields the whole path.
  const std::size_t slash = path.find('/');
  for (engine::Object* top : engine::Scenes::TopObjects()) {
    engine::Object* found = nullptr;
    if (top->name() == path.substr(0, slash)) found = slash == path.npos ? top : top->Find(path.substr(slash + 1));
    // The path may also start below a top object, so the whole of it is tried there before the
    // next top object gets its turn.
    if (!found) found = top->Find(path);
    if (found) return *found;
  }
  std::string message = "There is no object '" + std::string(path) + "'";
  // An object is often missing because its scene failed to load, so the logged errors go into the
  // message.
  for (const std::string& error : Errors()) message += "\n  after: " + error;
  throw std::runtime_error(message);
}

void App::Send(engine::PlatformEvent event) {
  platform_.Feed(std::move(event));
  Step();
}

// The position is kept in mouse_ while the event is built, because the button events that follow
// are sent from there.
void App::MoveMouse(engine::Vec2 position) { Send({.kind = Kind::MouseMove, .position = mouse_ = position}); }
void App::MouseDown(int button) { Send({.kind = Kind::MouseButton, .position = mouse_, .id = button, .on = true}); }
void App::MouseUp(int button) { Send({.kind = Kind::MouseButton, .position = mouse_, .id = button, .on = false}); }
void App::Scroll(float notches) { Send({.kind = Kind::Wheel, .position = {0, notches}}); }
void App::TouchDown(engine::Vec2 position, int finger) { Send({Kind::TouchDown, position, finger}); }
void App::TouchMove(engine::Vec2 position, int finger) { Send({Kind::TouchMove, position, finger}); }
void App::TouchUp(engine::Vec2 position, int finger) { Send({Kind::TouchUp, position, finger}); }
void App::KeyDown(engine::Key key) { Send({.kind = Kind::KeyChange, .on = true, .key = key}); }
void App::KeyUp(engine::Key key) { Send({.kind = Kind::KeyChange, .on = false, .key = key}); }
void App::Type(std::string text) { Send({.kind = Kind::Text, .text = std::move(text)}); }
void App::SetFocus(bool focused) { Send({.kind = Kind::Focus, .on = focused}); }
void App::SetPaused(bool paused) { Send({.kind = Kind::Pause, .on = paused}); }
void App::RequestQuit() { Send({.kind = Kind::QuitRequest}); }

void App::Click(engine::Vec2 position, int button) {
  MoveMouse(position);
  MouseDown(button);
  MouseUp(button);
}

void App::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
  MoveMouse(from);
  MouseDown();
  // Starts at 1 because the pointer is already at the start: from x 0 to 80 in 8 frames it visits
  // 10, 20 and so on up to 80.
  for (int i = 1; i <= frames; ++i) MoveMouse(Between(from, to, i, frames));
  MouseUp();
}

void App::Tap(engine::Vec2 position) {
  TouchDown(position);
  Step(2);  // no finger is quicker
  TouchUp(position);
}

void App::Swipe(engine::Vec2 from, engine::Vec2 to, int frames) {
  TouchDown(from);
  for (int i = 1; i <= frames; ++i) TouchMove(Between(from, to, i, frames));
  TouchUp(to);
}

void App::Press(engine::Key key) {
  KeyDown(key);
  KeyUp(key);
}

engine::DrawList App::Draw() {
  engine::DrawList list;
  application_.Draw(list);
  return list;
}

engine::Pixel App::PixelAt(engine::Vec2 position) {
  const platform::Bitmap& picture = platform_.Render(Draw());
  // Positions count y from the bottom and rows count from the top: in a picture 768 high, y 0 is
  // row 767.
  const int row = picture.height - 1 - static_cast<int>(position.y);
  const std::uint32_t pixel = picture.pixels.at(row * picture.width + static_cast<int>(position.x));
  const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
  // Red, green and blue sit in bits 16, 8 and 0. The top byte is not read, and the answer is
  // opaque.
  return {channel(16), channel(8), channel(0), 255};
}

void App::SavePng(const std::filesystem::path& file) { platform_.SavePicture(Draw(), file); }

std::vector<std::string> App::Lines(std::optional<engine::log::Level> level) const {
  std::vector<std::string> lines;
  for (const platform::LogLine& line : platform_.log) {
    if (!level || line.level == *level) lines.push_back(line.text);
  }
  return lines;
}

int App::Logged(std::string_view text) const {
  // A line that holds the text twice still counts once.
  const auto holdsText = [&](const platform::LogLine& line) { return line.text.find(text) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(platform_.log, holdsText));
}

}  // namespace support
