// The real platform on SDL's dummy drivers, with events pushed into SDL's own queue.
#include "platform/sdl/sdl_platform.h"

#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/application.h"
#include "platform/sdl/events.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

SDL_Event Button(Uint32 type, int x, int y) {
  return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}
// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, int id, float x, float y) {
  return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
}
SDL_Event KeyEvent(Uint32 type, SDL_Keycode code) { return {.key = {.type = type, .keysym = {.sym = code}}}; }

// Sets an environment variable for the length of a scope. The name is kept as a pointer, so it has
// to outlive the object, as a literal does.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // The old value is copied, because the pointer from getenv may no longer hold once setenv has
    // run.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // A variable that did not exist before is removed again, which is not the same as leaving it
  // empty.
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class SdlPlatformTest : public testing::Test {
 protected:
  static void Push(std::vector<SDL_Event> events) {
    // SDL copies the event into its queue, so the vector may go away after this.
    for (SDL_Event& event : events) SDL_PushEvent(&event);
  }

  support::TempFolder home_;
  // Members are built in this order: the variables must be set before the platform starts SDL and
  // looks for its data folder, and the application needs the platform. Destruction runs the other
  // way round.
  ScopedVariable video_{"SDL_VIDEODRIVER", "dummy"};
  ScopedVariable data_{"XDG_DATA_HOME", home_.path()};
  SdlPlatform platform_{{.title = "Test", .dataFolderName = "game"}};
  engine::Application application_{platform_};
};

TEST_F(SdlPlatformTest, TwoClicksWithinAFrameAreSpreadOverFour) {
  Push({Button(SDL_MOUSEBUTTONDOWN, 10, 0), Button(SDL_MOUSEBUTTONUP, 10, 0), Button(SDL_MOUSEBUTTONDOWN, 700, 767),
        Button(SDL_MOUSEBUTTONUP, 700, 767)});
  // Rows 0 and 767 from the top become 767 and 0. All four events arrive in the first frame, but a
  // press and its release in one frame could not be told apart, so each gets its own.
  for (const Vec2 position : {Vec2(10, 767), Vec2(700, 0)}) {
    application_.Frame();
    EXPECT_TRUE(Input::ButtonDown(engine::kLeftButton) && Input::ButtonHeld(engine::kLeftButton));
    EXPECT_EQ(Input::PointerPosition(), position);
    application_.Frame();
    EXPECT_TRUE(Input::ButtonUp(engine::kLeftButton) && !Input::ButtonHeld(engine::kLeftButton));
    EXPECT_EQ(Input::PointerPosition(), position);
  }
}

TEST_F(SdlPlatformTest, FingersAreTouchesAndTheMouseCountsOnlyWhenItIsUsed) {
  // The corners (0, 0) and (1, 1) become (0, 767) and (1023, 0), the last pixel and not one beyond
  // it. The mouse release at (5, 5) must not move the pointer from the first finger.
  Push({Finger(SDL_FINGERDOWN, 71, 0, 0), Finger(SDL_FINGERDOWN, 72, 1, 1), Button(SDL_MOUSEBUTTONUP, 5, 5)});
  application_.Frame();
  ASSERT_EQ(Input::Touches().size(), 2);
  EXPECT_EQ(Input::Touches()[1].position, Vec2(1023, 0));
  EXPECT_EQ(Input::PointerPosition(), Vec2(0, 767));

  Push({Finger(SDL_FINGERUP, 71, 0, 0), Finger(SDL_FINGERUP, 72, 1, 1)});
  application_.Frame();
  // The stray release alone does not make a mouse present; the press below does.
  EXPECT_FALSE(Input::MousePresent());
  Push({Button(SDL_MOUSEBUTTONDOWN, 5, 5)});
  application_.Frame();
  EXPECT_TRUE(Input::MousePresent());
}

TEST_F(SdlPlatformTest, ClosingTheWindowAsksTheHookButASignalDoesNot) {
  int asked = 0;
  // The hook counts its calls and refuses to quit, since the count is never negative. The closed
  // window therefore leaves the application running.
  application_.SetQuitHook([&] { return ++asked < 0; });
  Push({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_CLOSE}}});
  EXPECT_TRUE(application_.Frame());
  // SDL turns an interrupt or termination signal into this event. It ends the application without
  // a further call of the hook.
  Push({{.type = SDL_QUIT}});
  EXPECT_FALSE(application_.Frame());
  EXPECT_EQ(asked, 1);
}

TEST_F(SdlPlatformTest, WithoutASoundDeviceItSaysSoInTheLogFile) {
  // SDL has no driver of this name, so opening the sound device fails.
  const ScopedVariable audio("SDL_AUDIODRIVER", "absent");
  EXPECT_EQ(platform_.Audio(), nullptr);
  EXPECT_THAT(home_.Read("game/game.log"), testing::HasSubstr("without sound"));
}

TEST_F(SdlPlatformTest, ALinkReachesTheOpenerAsOneUntouchedArgument) {
  // The search path holds only the temporary folder, so no opener of the machine can be started.
  const ScopedVariable path("PATH", home_.path());
  // The link holds a space, quotes and a command substitution, which a shell would split or run.
  const std::string link = "https://example.com/a b;$(false)&'\"";
  EXPECT_FALSE(platform_.OpenLink(link)) << "there is no opener yet";

  const auto opener = home_.Write("xdg-open", "#!/bin/sh\nprintf '%s %s' $# \"$1\" >\"$XDG_DATA_HOME/opened\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  // The opener exists by now, so these are refused for what they are: an option and a local file.
  EXPECT_FALSE(platform_.OpenLink("--help"));
  EXPECT_FALSE(platform_.OpenLink("file:///bin/sh"));
  const auto arrives = [&](std::string_view ending) {
    // The opener runs as a process of its own, so its output is awaited for up to 1000 * 10 ms, or
    // ten seconds.
    for (int i = 0; i < 1000 && !home_.Read("opened").ends_with(ending); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return home_.Read("opened").ends_with(ending);
  };
  ASSERT_TRUE(platform_.OpenLink(link));
  EXPECT_TRUE(arrives("1 " + link));

  // Linux limits a single argument to 128 KiB, and this link is more than three times as long.
  std::string mail = "mailto:help@example.com?body=";
  while (mail.size() < 400'000) mail += "one%20line%20of%20a%20save%0a";
  ASSERT_TRUE(platform_.OpenLink(mail));
  EXPECT_TRUE(arrives("save%0a...")) << "a mail too long for an argument is cut at a line's end";
}

TEST(SdlEventsTest, KeysAndDenseDisplays) {
  const auto translated = [](const SDL_Event& event) { return Translate(event, {1024, 768}, {2048, 1536}); };
  // The display has two pixels to a window unit, so x is 200, and y is 1535 - 20 = 1515.
  EXPECT_EQ(translated(Button(SDL_MOUSEBUTTONDOWN, 100, 10))->position, Vec2(200, 1515));
  const std::pair<SDL_Keycode, Key> keys[] = {
      {SDLK_F12, Key::F12}, {SDLK_z, Key::Z}, {SDLK_9, Key::Digit9}, {SDLK_KP_ENTER, Key::Return}};
  for (const auto& [code, key] : keys) EXPECT_EQ(translated(KeyEvent(SDL_KEYDOWN, code))->key, key);
  // A key without a counterpart in the engine gives no event at all.
  EXPECT_FALSE(translated(KeyEvent(SDL_KEYDOWN, SDLK_PRINTSCREEN)));
}

}  // namespace
}  // namespace platform
