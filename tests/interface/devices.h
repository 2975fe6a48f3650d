// The screens that the interface is tried on, and what its tests share.
#pragma once

#include <gmock/gmock.h>

#include "engine/find.h"
#include "engine/ui/label.h"
#include "harness/game.h"
#include "interface/dialogs/dialog_window.h"

namespace interface {

struct NamedDevice {
  const char* name;
  platform::Device device;

  friend void PrintTo(const NamedDevice& named, std::ostream* out) { *out << named.name; }
};

inline platform::Device Window(int width, int height) {
  return {{width, height, 96, {0, 0, static_cast<float>(width), static_cast<float>(height)}}};
}

inline const NamedDevice kDesktop{"Desktop", platform::Device::Desktop()};
inline const NamedDevice kWideWindow{"WideWindow", Window(1600, 900)};
inline const NamedDevice kTablet{"Tablet", platform::Device::Tablet()};
inline const NamedDevice kPhone{"Phone", platform::Device::Phone()};
inline const NamedDevice kShortPhone{"ShortPhone", {{1920, 1080, 400, {0, 0, 1920, 1080}}, false}};

// A test that fails if the game logs an error.
class GameTest : public testing::Test {
 protected:
  harness::Game& Start(const harness::GameOptions& options = {}) {
    game_.reset();
    return game_.emplace(options);
  }
  void TearDown() override {
    if (game_) {
      EXPECT_THAT(game_->Errors(), testing::IsEmpty());
    }
  }

 private:
  std::optional<harness::Game> game_;
};

class DeviceTest : public GameTest, public testing::WithParamInterface<NamedDevice> {
 protected:
  harness::Game& Start(harness::GameOptions options = {}) {
    options.device = GetParam().device;
    return GameTest::Start(options);
  }
};

// The phone has rung twice, so the map is there, and the old town has been walked through.
inline void KnowTheTown(game::Progress& progress) {
  progress.roomcomment = progress.sms1shown = progress.number7comment = true;
  progress.locaccessible.fill(true);
  progress.locvisited.fill(true);
  progress.locvisited[6] = false;
}

inline void EnterHiddenObjectScene(harness::Game& game, int scene) {
  game.progress().curhos = scene;
  game.gc().GoTo(game.progress().curloc);
  game.Settle();
}

// Of the uppermost dialog; empty when none is open.
inline std::string DialogName() {
  const auto dialog = BaseDialogWindow::GetActiveDialog();
  return dialog ? dialog->object().name() : "";
}

// The key of the label at or below a control that is shown.
inline std::string KeyShownBy(std::string_view control) {
  const engine::Object* object = harness::Hands::FindControl(control);
  return object ? object->GetInChildren<engine::Label>()->key() : "";
}

}  // namespace interface
