// A listener that writes down what it hears, and the game without its interface that most of these tests start from.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bridge/game_listener.h"
#include "engine/object.h"
#include "harness/game.h"
#include "world/places.h"

namespace game::test {

// Turns the game's notifications into short lines of text, so a test can act and then compare what
// Take returns with a list in the order heard. Levels and lists of objects are kept as latest
// values instead, and questions are noted and answered with one preset reply. BareGame below joins
// a recorder to a game without its interface, which leaves the recorder as the sole listener.
class Recorder : public bridge::BaseGameListener {
 public:
  static Recorder& Create() { return engine::Scenes::CreateObject("Recorder").Add<Recorder>(); }

  // What was heard since the last call, and starts with one of the words.
  std::vector<std::string> Take(std::initializer_list<std::string_view> words = {""}) {
    // Empties the record before filtering, so lines that match no word are lost, not kept for a
    // later call. The default empty word is a prefix of every line and keeps them all, whereas an
    // empty list keeps none.
    std::vector<std::string> heard = std::exchange(events_, {});
    std::erase_if(heard, [&](const std::string& event) {
      return std::ranges::none_of(words, [&](std::string_view word) { return event.starts_with(word); });
    });
    return heard;
  }

  void OnLocationInitialised() override { Note("initialised"); }
  void OnSwitchedToRegularLocation(int location) override { Note("location {}", location); }
  void OnSwitchedToHiddenObjectLocation(int scene) override { Note("scene {}", scene); }
  void OnSceneBackgroundSet(const engine::TexturePtr&) override { Note("background"); }
  void OnSceneTransitionBegan() override { Note("dark"); }
  void OnSceneTransitionEnded() override { Note("light"); }
  void OnShowMessage(std::string_view key, float seconds) override { Note("remark {} {}", key, seconds); }
  void OnShowDialog(std::string_view key, bool skip) override { Note("line {} {}", key, skip); }
  void OnMessageCleared() override { Note("cleared"); }
  void OnInventoryItemSelected(int item) override { Note("held {}", item); }
  void OnInventoryItemDeselected() override { Note("held none"); }
  void OnAchievementUnlocked(std::string_view name) override { Note("achieved {}", name); }
  void OnHintActivationFailed() override { Note("hint failed"); }
  void OnBackHintActivated() override { Note("hint back"); }
  void OnHogItemFound(int index) override { Note("found {}", index); }
  void OnHogItemHinted(int index) override { Note("hint object {}", index); }
  void OnHogSceneCompleted(int item) override { Note("reward {}", item); }
  void OnMinigameActivated() override { Note("minigame on"); }
  void OnMinigameDeactivated() override { Note("minigame off"); }
  void OnHintActivated(bool discharged, float x, float y, int item) override {
    // Place and item are stored in both cases, but the line names the item only for a discharged
    // hint.
    hint_spot = {x, y};
    hint_item = item;
    discharged ? Note("hint spot {}", item) : Note("hint way");
  }
  void OnInventoryUpdated(const std::vector<bridge::InvItemInfo>& items) override {
    // Leaves both a line and a copy of the items. The three handlers after it store their value
    // without a line, so Take never shows them.
    inventory = items;
    Note("inventory");
  }
  void OnSetHogItems(const std::vector<bridge::HogInfo>& objects) override { hidden_objects = objects; }
  void OnHintLevelChanged(float level) override { hint_level = level; }
  void OnMinigameSkipLevelChanged(float level) override { skip_level = level; }

  bridge::GameCursorMode GetCursorMode() override { return cursor_mode; }
  // With the initial -1 no object index is refused; setting an index refuses that single object.
  bool IsHogItemFindable(int index) override { return index != refused_object; }
  bool OnTutorialPrompted() override { return Answer("prompt"); }
  bool ShowTutorialMessage(int message) override { return Answer(fmt::format("tutorial {}", message)); }
  bool RequestPlayIngameVideo(std::string_view name) override { return Answer(fmt::format("video {}", name)); }

  // The reply to prompts, tutorials and videos alike. It must be set before the game asks, and
  // until then the answer is no.
  bool agrees = false;
  int refused_object = -1;
  bridge::GameCursorMode cursor_mode = bridge::GameCursorMode::Unknown;

  std::vector<bridge::InvItemInfo> inventory;
  std::vector<bridge::HogInfo> hidden_objects;
  engine::Vec2 hint_spot{0};
  int hint_item = -1;
  float hint_level = -1;
  float skip_level = -1;

 private:
  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    events_.push_back(fmt::format(format, std::forward<Args>(args)...));
  }
  bool Answer(const std::string& question) {
    events_.push_back(question);
    return agrees;
  }

  std::vector<std::string> events_;
};

// With a recorder for its only listener.
class BareGame : public harness::Game {
 public:
  explicit BareGame(harness::GameOptions options = {}) : Game(WithoutInterface(std::move(options))) {}
  // The location is captured by value, so the function stays valid after this constructor's
  // parameters are gone.
  explicit BareGame(int location, std::vector<int> items = {})
      : BareGame({.arrange = [=](Progress& p) { p.curloc = location; }, .items = std::move(items)}) {}

  // Clicks a location detail, wherever its picture has put it and whatever lies over it.
  void ClickSpot(int row) {
    // Clearing every outline leaves no other detail to take the click. The chosen row then gets a
    // square from (10, 100) to (60, 150), which contains (30, 120). The outlines are not restored
    // afterwards.
    for (auto& outline : gc().outlines.LDetPoly) outline.clear();
    gc().outlines.LDetPoly[row] = {{10, 100}, {60, 100}, {60, 150}, {10, 150}};
    ClickAt({30, 120});
  }

  // Created once the Game base is complete, so it does not hear what is announced while the game
  // is being built.
  Recorder& heard = Recorder::Create();

 private:
  static harness::GameOptions WithoutInterface(harness::GameOptions options) {
    // Set after the caller's options are taken, so a request for the interface is overruled.
    options.with_interface = false;
    return options;
  }
};

}  // namespace game::test
