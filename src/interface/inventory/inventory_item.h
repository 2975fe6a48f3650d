// One item in the inventory panel.
#pragma once

#include <string>
#include <string_view>

#include "engine/texture.h"
#include "engine/ui/event_system.h"
#include "interface/fwd.h"

namespace interface {

std::string ItemTitleKey(int itemId);
// At the picture's own size; an item without a picture shows nothing.
void ShowItemPicture(engine::Image& image, engine::TexturePtr picture);

// A tap takes the item in hand. A finger that rests on it, or leaves it upwards, starts to drag it.
class InventoryItem final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float HORIZONTAL_TOUCH_DOWN_EXIT_THRESHOLD = 25;  // screen pixels
  static constexpr float POINTER_PRESS_TIMER = 1;
  static constexpr std::string_view ANI_HIGHLIGHTED = "Highlighted";
  static constexpr std::string_view ANI_PRESSED = "Pressed";

  void Bind(Binder& bind) override;

  void SetItem(engine::TexturePtr image, int id, int count, int maxCount);
  void UpdateCount(int count, int maxCount);
  int ItemId() const { return itemId; }
  int ItemCount() const { return itemCount; }
  int ItemMaxCount() const { return itemMaxCount; }
  std::string TextKey() const { return ItemTitleKey(itemId); }

  void Select();
  void Unselect();
  bool IsSelected() const;
  bool IsHilighted() const;
  void DestroySelf();
  void OnActivate();

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;

  Handle<bridge::IGameAPI> game;

 private:
  void Update() override;
  void FollowPress();
  void BeginDrag();

  Handle<engine::Image> imageObject;
  Handle<Object> selectionHilightObject;
  Handle<engine::Animator> animator;
  Handle<engine::Label> countLabel;
  int itemId = -1, itemCount = 0, itemMaxCount = 0;

  bool pointerInside = false;  // this item owns the touch
  bool prevTouchDown = false;
  Vec2 pointerInsideCursorPos{0};
  Vec2 pointerEnterPosition{0};
  float pointerInsideTimer = 0;
};

}  // namespace interface
