// Plays the shipped interface as a person does: with the mouse where the device has one, and else with fingers.
#pragma once

#include <functional>
#include <string_view>

#include "engine/geometry.h"
#include "engine/object.h"
#include "support/app.h"

namespace harness {

// "Screen" positions are pixels with y up, "design" positions those of the game's picture. Each gesture runs frames
// until the game has taken its click. What cannot be done throws std::runtime_error, saying why.
class Hands {
 public:
  explicit Hands(support::App& app) : app_(app) {}

  // These two follow zoom and pan.
  static engine::Vec2 ScreenOf(engine::Vec2 design);
  static engine::Vec2 DesignOf(engine::Vec2 screen);
  static engine::Vec2 ScreenOf(const engine::Object& control);
  // The active object of that name or path: in the uppermost dialog while one is open. None when there is none.
  static engine::Object* FindControl(std::string_view name);
  // Whether a press on its middle would reach it.
  static bool CanReach(const engine::Object& control);

  bool UsesTouch() const;
  void TapScreen(engine::Vec2 screen);
  void DragScreen(engine::Vec2 from, engine::Vec2 to, int frames = 10);
  // Two fingers move from one distance in pixels to another, about a screen position.
  void Pinch(engine::Vec2 middle, float from, float to);

  // Folds a phone's bottom panel away first if it covers the point.
  void Tap(engine::Vec2 design);
  // Keeps the button or finger down on the point until `enough` says so.
  void Hold(engine::Vec2 design, const std::function<bool()>& enough);
  // Waits for the control to be reachable, scrolling it into view if need be.
  void Press(std::string_view control);
  void Press(engine::Object& control);

  // The item's element in the inventory panel, which is opened and scrolled to show it.
  engine::Object& RevealItem(int itemId);
  // Takes an item in hand.
  void TapItem(int itemId) { Press(RevealItem(itemId)); }
  // On a phone the bag's button has done that already when it opens the panel.
  void PutItemBack(int itemId);
  // With a finger only: lets go when the item, which floats above the finger, is on the point.
  void DragItem(int itemId, engine::Vec2 design);

  // Answers every open dialog with its "Ok", "No" or "Close", and waits until it is gone.
  void DismissDialogs();

 private:
  engine::Vec2 Uncover(engine::Vec2 design);
  void BringIntoReach(engine::Object& control);
  void SetPanelOpen(bool open);

  support::App& app_;
};

}  // namespace harness
