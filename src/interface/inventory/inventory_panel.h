// The scrolling row of the player's items, and its helpers.
#pragma once

#include <string>
#include <vector>

#include "bridge/game_listener.h"
#include "engine/curve.h"
#include "engine/scenes.h"
#include "engine/texture.h"
#include "interface/fwd.h"

namespace interface {

class InventoryItem;

class InventoryPanel final : public bridge::BaseGameListener {
 public:
  static constexpr float MIN_INV_AUTO_SCROLL_VELOCITY = 2000;

  void Bind(Binder& bind) override;

  // None for an item without a picture.
  engine::TexturePtr GetItemSprite(int itemId) const;
  bool HasItem(int itemId) const;
  void MoveScrollRect(float value) { scrollVelocity = value; }

  void OnInventoryUpdated(const std::vector<bridge::InvItemInfo>& items) override;
  void OnInventoryItemSelected(int itemId) override;
  void OnInventoryItemDeselected() override;

 private:
  void OnCreate() override;
  void Update() override;

  void ShowNameOfHighlighted();
  void AddItem(const bridge::InvItemInfo& entry);

  std::string itemSprites;  // the resource folder of the pictures
  engine::Template item_;
  Handle<Object> itemParentObject;
  Handle<Object> itemNameObject;
  Handle<engine::Label> itemNameTextObject;
  Handle<bridge::IGameAPI> game;
  Handle<engine::ScrollView> scrollRectObject;
  float scrollVelocity = 0;
  std::vector<Handle<InventoryItem>> activeItems;
};

// Keeps the panel from scrolling under a finger that drags an item out of it.
class InventoryPanelHelper final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;
  void OnNotifyMessage(std::string_view message) override;

 private:
  void Update() override;

  Handle<engine::ScrollView> scrollRect;
  bool stopperActive = false;
  Vec2 stopPosition{0};
};

// Enlarges the panel with the height of the bar that it lies on, and moves its ends in to make up for that.
class InventoryPanelScaler final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void Update() override;

  Handle<engine::UiRect> referenceObject;
  float minH = 0, maxH = 1;
  float scale = 1;  // at maxH
  float baseLeft = 0, mobileBaseLeft = 0, scaleLeft = 0;
  float baseRight = 0, mobileBaseRight = 0, scaleRight = 0;
  engine::Curve curve;
  float prevH = 0;
};

}  // namespace interface
