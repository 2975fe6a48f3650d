// Showing the item in hand: at the pointer, and on the phone's inventory button.
#pragma once

#include "bridge/game_listener.h"
#include "interface/fwd.h"

namespace interface {

class BottomUI;
class InventoryPanel;

// With a mouse the item follows the pointer while it is held. With a finger it shows only while it is dragged, and
// goes back to the inventory when the finger lifts.
class SelectedInventoryItemController final : public bridge::BaseGameListener {
 public:
  static constexpr float TOUCH_DRAG_THRESHOLD = 0.5F;
  // Leaves the game the time to take the drop as a click.
  static constexpr float UNSELECT_TIMER = 0.1F;

  void Bind(Binder& bind) override;

  // (-1, -1, -1) while the item is not shown.
  Vec3 GetSelectedItemScreenPosition() const;

  void OnInventoryItemSelected(int itemId) override;
  void OnInventoryItemDeselected() override { Show(false); }
  void OnNotifyMessage(std::string_view message) override;

 private:
  void OnCreate() override { Show(false); }
  void Update() override;

  void FollowTouch();
  void EndDrag();
  void Show(bool shown);
  bool IsShown() const;
  // Units of the image's parent to a screen pixel.
  Vec2 UnitsPerPixel() const;

  Handle<engine::Image> imageObject;  // anchored at the bottom left of a parent that covers the screen
  Handle<InventoryPanel> invPanel;
  float touchScale = 1;
  float touchOffsetY = 0;
  Handle<bridge::IGameAPI> game;
  bool touchDragMode = false;
  float touchDragTimer = 0;
  float unselectTimer = -1;  // -1 while it is not running
};

// Marks the held item while it is over something that it could be used on.
class SelectedItemActionIndicator final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void LateUpdate() override;

  Handle<bridge::IGameAPI> game;
  Handle<engine::Image> target;
};

// Opens and closes the phone's bottom panel, or puts the held item back.
class MobileInventoryButton final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  void OnActivate();
  void OnInventoryItemSelected(int itemId) override;
  void OnInventoryItemDeselected() override;

 private:
  Handle<BottomUI> bottomUI;
  Handle<engine::Image> noItemImg, itemImg;
  Handle<InventoryPanel> invPanel;
  Handle<bridge::IGameAPI> gameController;
};

}  // namespace interface
