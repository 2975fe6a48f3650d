// A canvas on a 1024x768 screen, where a canvas unit is a pixel, and a component that notes what reaches it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/binder.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_rect.h"
#include "support/app.h"

namespace engine {

// These helpers start an app with a canvas and let a test see which events reached it. Show puts
// the objects it is given under "Canvas", next to a Journal, so events in the XML can name
// Canvas.Note as their handler. PointerJournal records pointer events in the same list. Notes
// hands the list over and leaves it empty. Show has to come before Area, Middle and Notes, which
// look things up in the running app.
class Journal : public Component {
 public:
  void Bind(Binder& bind) override { bind.Handler("Note", this, &Journal::Note); }
  void Note(const std::string& word) { notes.push_back(word); }

  std::vector<std::string> notes;
};

class PointerJournal : public Journal, public PointerHandler {
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

class UiFixture : public testing::Test {
 protected:
  UiFixture() { pack.AddFonts(); }

  void Show(const std::string& objects, platform::Device device = {}) {
    pack.AddScene("Test", R"(<Object name="Canvas"><Rect/><Canvas/><Journal/>)" + objects + "</Object>");
    Registry registry;
    registry.Add<Journal>("Journal");
    registry.Add<PointerJournal>("PointerJournal");
    app.emplace(pack, support::AppOptions{.registry = registry, .device = device});
    app->Load("Test");
  }

  void TearDown() override {
    // A test that never called Show has no app. One that expects errors must clear the log before
    // it ends.
    if (app) {
      EXPECT_THAT(app->Errors(), testing::IsEmpty());
    }
  }

  Rect Area(std::string_view path) const { return app->Get<UiRect>(path).screenRect(); }
  Vec2 Middle(std::string_view path) const { return Area(path).center(); }
  // What was noted since the last call.
  std::vector<std::string> Notes(std::string_view path = "Canvas") const {
    return std::exchange(app->Get<Journal>(path).notes, {});
  }

  support::Pack pack;
  std::optional<support::App> app;
};

MATCHER_P4(Covers, x, y, width, height, "") {
  *result_listener << arg.x << " " << arg.y << " " << arg.width << " " << arg.height;
  // The four deviations are added up, so together they must stay below 0.1 pixel.
  return std::abs(arg.x - x) + std::abs(arg.y - y) + std::abs(arg.width - width) + std::abs(arg.height - height) < 0.1;
}

}  // namespace engine
