// The screen helpers, the cheat mode and the finding of listeners.
#include "bridge/global.h"

#include <gmock/gmock.h>

#include "bridge/input_wrapper.h"
#include "bridge/listeners.h"
#include "engine/scenes.h"
#include "support/app.h"

namespace bridge {
namespace {

using engine::Rect;
using engine::Scenes;
using testing::ElementsAre;

// Runs Global and Broadcast inside a test application and checks what they answer, log and report
// to listeners. The screen test feeds in one device after another. The cheat test changes a player
// name that the manager reads by reference, and calls Update after each change. The listener test
// has one listener destroy another while the broadcast is under way.
TEST(Global, TellsPhonesApartAndKeepsClearOfTheirEdges) {
  struct Case {
    engine::ScreenInfo screen;
    bool mobile;
    Rect usable;
  };
  // The first and fourth cases differ only in the third number, and that alone decides between
  // mobile and not. The first, with no margins reported, loses 72 on both sides: 2400 - 2 * 72 =
  // 2256. The second keeps its reported margins except at the far end of the height: 50 + 1030 =
  // 1080. The third is mobile but not trimmed, and the last must cope with a zero.
  const Case cases[] = {
      {{2400, 1080, 400, {0, 0, 2400, 1080}}, true, {72, 0, 2256, 1080}},
      {{2400, 1080, 400, {80, 50, 2240, 980}}, true, {80, 50, 2240, 1030}},
      {{1920, 1080, 400, {0, 0, 1920, 1080}}, true, {0, 0, 1920, 1080}},
      {{2400, 1080, 96, {0, 0, 2400, 1080}}, false, {0, 0, 2400, 1080}},
      {{800, 600, 0, {0, 0, 800, 600}}, false, {0, 0, 800, 600}},
  };
  for (const Case& device : cases) {
    support::App app({.device = {device.screen}});
    app.Step();
    EXPECT_EQ(Global::IsMobileDevice(), device.mobile);
    EXPECT_EQ(Global::GetScreenSafeArea(), device.usable);
    // One line, although two functions were asked.
    EXPECT_EQ(app.Logged("Calculated screen diagonal: "), 1);
  }
}

struct NamedPlayer final : IPlayerManager {
  explicit NamedPlayer(const std::string& current) : name(current) {}
  std::string getCurrentPlayerName() override { return name; }
  // A reference, so assigning to the test's string changes the player without a new manager.
  const std::string& name;
};

struct CheatWatcher final : engine::Component, ICheatModeListener {
  void OnCheatModeChanged(bool enabled) override { heard.push_back(enabled); }
  std::vector<bool> heard;
};

TEST(Global, CheatModeFollowsThePlayersNameAndReachesInactiveObjectsOnce) {
  support::Pack pack;
  pack.Write("settings.xml", R"(<Settings><Setting name="cheat_mode_name" value="sesame"/></Settings>)");
  support::App app(pack);
  auto& watcher = Scenes::CreateObject("Watcher").Add<CheatWatcher>();
  watcher.object().SetActive(false);
  EXPECT_FALSE(Global::isCheatModeEnabled());

  std::string name;
  Global::SetPlayerManager(std::make_unique<NamedPlayer>(name));
  // Over these four names the mode may switch on just once; a name that leaves it on must not
  // notify again.
  for (const char* next : {"", "sesame ", "SeSaMe", "sesame"}) {
    name = next;
    Global::Update();
  }
  app.KeyDown(engine::Key::F12);
  // Shows that the mode is on: without it the key filter holds F12 back, as the input wrapper's
  // tests check.
  EXPECT_TRUE(InputWrapper::GetKeyDown(engine::Key::F12));
  // The beginning of the right name is not enough and switches the mode off.
  name = "sesam";
  Global::Update();
  EXPECT_THAT(watcher.heard, ElementsAre(true, false));
  EXPECT_EQ(app.Logged("Cheat mode enabled"), 1);
}

struct Finder final : BaseGameListener {
  explicit Finder(std::vector<std::string>& log) : heard(log) {}
  void OnHogItemFound(int) override {
    heard.push_back(object().name());
    // Only "first" is given a victim; for the others the handle is empty.
    if (victim) victim->Destroy();
  }
  std::vector<std::string>& heard;
  engine::Handle<engine::Object> victim;
};

TEST(Listeners, AreThoseOnActiveObjectsThatStillLive) {
  support::App app;
  std::vector<std::string> heard;
  const auto add = [&](const char* name) -> Finder& { return Scenes::CreateObject(name).Add<Finder>(heard); };
  Finder& first = add("first");
  add("inactive").object().SetActive(false);
  first.victim = &add("destroyed").object();
  add("disabled").SetEnabled(false);
  Broadcast(&IGameListener::OnHogItemFound, 3);
  // "destroyed" was alive when the broadcast began but is gone before its turn. "disabled" still
  // hears, because the object's state counts and not the component's.
  EXPECT_THAT(heard, ElementsAre("first", "disabled"));
}

}  // namespace
}  // namespace bridge
