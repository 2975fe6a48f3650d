// The list of a hidden-object scene, the window that shows its reward, and the cheat that finishes it.
#pragma once

#include <vector>

#include "bridge/game_listener.h"
#include "engine/scenes.h"
#include "engine/texture.h"
#include "interface/fwd.h"

namespace interface {

class HogLabel;
class InventoryPanel;

// There are fewer labels than objects: each shows one drawn at random, and only those can be found.
class HogPanel final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  void showPanel();
  void hidePanel();

  void OnSwitchedToRegularLocation(int) override { hidePanel(); }
  void OnSwitchedToHiddenObjectLocation(int) override { showPanel(); }
  void OnSetHogItems(const std::vector<bridge::HogInfo>& items) override;
  void OnHogItemFound(int index) override;
  void OnHogItemHinted(int index) override;
  bool IsHogItemFindable(int index) override;

 private:
  void OnCreate() override { hidePanel(); }

  void SetShown(bool shown);
  void TrySetItem(HogLabel& label);
  void UpdateActiveItemsInGame();
  HogLabel* LabelOf(int index) const;

  Handle<bridge::IGameAPI> game;
  Handle<Object> panel;
  Handle<Object> mobileHintButton, mobileBackButton;  // for a layout whose list covers the ordinary ones
  std::vector<Handle<HogLabel>> hogLabels;
  std::vector<bridge::HogInfo> hogInfos;  // not found yet
};

class HogCompletedListener final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;
  void OnHogSceneCompleted(int receivedItemId) override;

 private:
  engine::Template dialog;
  Handle<InventoryPanel> invPanel;
  Handle<Object> dialogParent;
};

class HogCompletedDialog final : public engine::Component {
 public:
  void Bind(Binder& bind) override;
  void SetItem(int itemId, engine::TexturePtr picture);

 private:
  Handle<engine::Image> image;
  Handle<engine::Label> text;
};

// It lies on the list, and so is created when the first hidden-object scene begins.
class SkipHOGButton final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;
  void OnSkipHOG();

 private:
  void OnCreate() override;

  Handle<bridge::IGameAPI> game;
};

}  // namespace interface
