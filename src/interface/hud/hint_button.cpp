// The hint button and its marker.
#include "interface/hud/hint_button.h"

#include "bridge/game_api.h"
#include "bridge/global.h"
#include "engine/animator.h"
#include "engine/binder.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/quad_renderer.h"
#include "engine/required.h"
#include "interface/inventory/inventory_panel.h"

namespace interface {

// Serves two charges with one meter, the hint and the minigame skip, and turns a press into a
// request for the one that the current mode calls for. Levels from the game pass through
// UpdateHintLevel, which writes both the animator parameter and hintFill; OnActivateHint then
// judges by hintFill whether the meter is full. isSkip decides which of the two level callbacks is
// heeded. A hint that names an item also creates a marker, which destroys itself at the next left
// press.
void HintButton::Bind(Binder& bind) {
  bind.Field("gameController", game);
  bind.Field("marker", marker_);
  bind.Field("GameRootObject", GameRootObject);
  bind.Field("Inventory", Inventory);
  bind.Handler("OnActivateHint", this, &HintButton::OnActivateHint);
  bind.Handler("OnEnabled", this, &HintButton::OnEnabled);
}

// Fills only the field; the animator parameter follows with the first call of UpdateHintLevel.
void HintButton::OnCreate() { hintFill = game->GetHintLevel(); }

// Looked up at first use and then kept. A missing animator throws, so callers can use the
// reference without a test.
engine::Animator& HintButton::animator() {
  if (!_animator) _animator = object().Get<engine::Animator>();
  if (!_animator) {
    throw engine::ContentError("HintButton behaviour requires Hint animator component to be set to same object");
  }
  return *_animator;
}

void HintButton::Update() {
  if (!game) return;
  OnEnabled();
  if (engine::Input::KeyDown(engine::Key::F1)) OnActivateHint();
}

void HintButton::OnEnabled() {
  // In a hidden-object scene on a mobile device the level is fetched at every update, without
  // waiting for OnHintLevelChanged.
  if (bridge::Global::IsMobileDevice() && game->IsHogSceneActive()) UpdateHintLevel(game->GetHintLevel());
}

// The meter is full at 1. At 0.8, for example, a press is only logged and the game is not asked.
void HintButton::OnActivateHint() {
  if (isSkip) {
    if (hintFill >= 1) return game->TryActivateSkipMinigame();
    engine::log::Info("Unable to activate minigame skip, meter not full yet: {}", hintFill);
  } else {
    if (hintFill >= 1) return game->TryActivateHint();
    engine::log::Info("Unable to activate hint, meter not full yet: {}", hintFill);
  }
}

void HintButton::UpdateHintLevel(float level) {
  // Compared with the animator's own value and not with hintFill, so a level that OnCreate put
  // only in hintFill still reaches the animator.
  if (animator().GetFloat(PARAM_HINT_FILL) != level) animator().SetFloat(PARAM_HINT_FILL, level);
  hintFill = level;
}

void HintButton::OnHintActivated(bool discharged, float targetX, float targetY, int itemId) {
  if (discharged) {
    engine::log::Info("Hint discharged!");
    animator().SetTrigger(TRIGGER_ACTIVATE);
  } else {
    engine::log::Info("Hint navigating to different scene");
  }
  // A negative id means that there is no item to mark. Otherwise the target is used as a local
  // position, so the marker has to be created under GameRootObject for the coordinates to fit.
  if (itemId < 0) return;
  Required<HintItem>(marker_.Instantiate(GameRootObject.get()))
      .SetTarget(targetX, targetY, Inventory->GetItemSprite(itemId));
}

void HintButton::OnMinigameSkipActivated() {
  engine::log::Info("Minigame skipped!");
  animator().SetTrigger(TRIGGER_ACTIVATE);
}

void HintButton::OnHintActivationFailed() { engine::log::Info("Hint activation failed!"); }

// The hint meter goes on filling during a minigame, but must not take the place of a full skip meter.
void HintButton::OnHintLevelChanged(float currentLevel) {
  if (!isSkip) UpdateHintLevel(currentLevel);
}

// A minigame announces its level once before it counts as active, and again when it does.
void HintButton::OnMinigameSkipLevelChanged(float currentLevel) {
  if (isSkip) UpdateHintLevel(currentLevel);
}

void HintButton::OnMinigameActivated() { SetSkipMode(true); }

void HintButton::OnMinigameDeactivated() { SetSkipMode(false); }

void HintButton::SetSkipMode(bool skip) {
  animator().SetBool(PARAM_IS_SKIP, skip);
  isSkip = skip;
  // Skip mode starts from 0, so that a full hint meter is not taken for a full skip meter. On the
  // way back the level is asked of the game, because OnHintLevelChanged was ignored in the
  // meantime.
  UpdateHintLevel(skip ? 0 : game->GetHintLevel());
}

void HintItem::SetTarget(float x, float y, engine::TexturePtr image) {
  object().SetLocalPosition({x, y, 0});
  Required<engine::QuadRenderer>(object()).texture = std::move(image);
}

void HintItem::DestroySelf() { object().Destroy(); }

void HintItem::Update() {
  if (engine::Input::ButtonDown(engine::kLeftButton)) DestroySelf();
}

}  // namespace interface
