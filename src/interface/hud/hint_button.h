// The button that gives a hint or skips a minigame, and the marker that shows which item a hint means.
#pragma once

#include <string_view>

#include "bridge/game_listener.h"
#include "engine/scenes.h"
#include "engine/texture.h"
#include "interface/fwd.h"

namespace interface {

class InventoryPanel;

class HintButton final : public bridge::BaseGameListener {
 public:
  static constexpr std::string_view PARAM_HINT_FILL = "hintFill";
  static constexpr std::string_view PARAM_IS_SKIP = "isSkip";
  static constexpr std::string_view TRIGGER_ACTIVATE = "Activate";

  void Bind(Binder& bind) override;

  void OnActivateHint();
  void UpdateHintLevel(float level);
  void OnEnabled();

  void OnHintActivated(bool discharged, float targetX, float targetY, int itemId) override;
  void OnMinigameSkipActivated() override;
  void OnHintActivationFailed() override;
  void OnHintLevelChanged(float currentLevel) override;
  void OnMinigameActivated() override;
  void OnMinigameDeactivated() override;
  void OnMinigameSkipLevelChanged(float currentLevel) override;

 private:
  void OnCreate() override;
  void Update() override;
  engine::Animator& animator();
  void SetSkipMode(bool skip);

  Handle<bridge::IGameAPI> game;
  engine::Template marker_;
  Handle<Object> GameRootObject;  // its coordinates are the design space
  Handle<InventoryPanel> Inventory;
  Handle<engine::Animator> _animator;
  float hintFill = 0;
  bool isSkip = false;
};

// Stays until the next press.
class HintItem final : public bridge::BaseGameListener {
 public:
  void SetTarget(float x, float y, engine::TexturePtr image);
  void DestroySelf();

 private:
  void Update() override;
};

}  // namespace interface
