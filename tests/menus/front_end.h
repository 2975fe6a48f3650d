// The shipped program, started as ./play starts it, in a data folder that outlasts a restart.
#pragma once

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "app/launch.h"
#include "app/registry.h"
#include "engine/scenes.h"
#include "engine/ui/label.h"
#include "harness/game.h"
#include "save/game_state.h"

namespace menus {

// Runs the whole program for tests that press controls by name and wait for scenes. Launch closes
// a running program before it starts the next on the same data folder, so calling it twice acts as
// a restart; saves written before it are what the program finds. Closing, also at the end of a
// test, fails the test if errors were logged.
class FrontEnd : public testing::Test {
 protected:
  void Launch(const std::string& scene = "MainMenu", platform::Device device = {}) {
    Close();
    app.emplace(harness::ContentFolder(),
                support::AppOptions{.registry = app::MakeRegistry(), .device = device, .dataFolder = data.path()});
    app::Launch(scene);
    app->Step(2);
  }

  void Close() {
    if (app) {
      EXPECT_THAT(app->Errors(), testing::IsEmpty());
    }
    app.reset();
  }
  void TearDown() override { Close(); }

  // Also lets a dialog finish opening or closing.
  void Press(std::string_view control) {
    harness::Hands(*app).Press(control);
    app->Run(0.35);
  }
  [[nodiscard]] bool Reaches(std::string_view scene, double seconds = 3) {
    // Returns as soon as the scene is active; when the result is expected to be false, the whole
    // time is spent.
    return app->RunUntil([&] { return engine::Scenes::ActiveName() == scene; }, seconds);
  }
  [[nodiscard]] bool ReachesPlay(double seconds = 6) {
    // Gc() is null while no game runs, so it is tested first.
    return app->RunUntil([] { return Gc() && Gc()->IsGameStateNormal(); }, seconds);
  }

  static game::GameController* Gc() { return game::GameController::GetInstance(); }
  static bool Shows(std::string_view object) { return engine::Scenes::FindObject(object) != nullptr; }
  std::string Text(std::string_view label) const { return app->Get<engine::Label>(label).text(); }

  void WriteSave(std::string_view file, const save::GameState::Entries& entries) const {
    std::string xml = "<save>";
    // Names and values go in unescaped, so they must not hold quotes or markup.
    for (const auto& [name, value] : entries) xml += "<Item name=\"" + name + "\" value=\"" + value + "\"/>";
    data.Write(file, xml + "</save>");
  }
  static save::GameState ReadSave(const std::string& file) {
    save::GameState state(file);
    state.Load();
    return state;
  }

  // Declared before app so that it is destroyed after it: the program must be gone before its
  // folder is.
  support::TempFolder data;
  std::optional<support::App> app;
};

}  // namespace menus
