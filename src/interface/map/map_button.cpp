// The button that opens the map.
#include "interface/map/map_button.h"

#include "bridge/global.h"
#include "engine/animator.h"
#include "engine/binder.h"
#include "engine/input.h"
#include "game/game_controller.h"
#include "interface/dialogs/dialog_window.h"
#include "interface/hud/availability.h"
#include "interface/map/navigation_map.h"

namespace interface {

using engine::Input;
using engine::Key;

void MapButton::Bind(Binder& bind) {
  bind.Field("firstChapter", firstChapter_);
  bind.Field("secondChapter", secondChapter_);
  bind.Field("parent", parent);
  bind.Field("game", game);
  bind.Field("animator", animator);
  bind.Handler("OnActivate", this, &MapButton::OnActivate);
}

bool MapButton::isEnabled() const { return IsAvailable(object()); }

void MapButton::enableButton() { SetAvailable(object(), true); }

void MapButton::disableButton() { SetAvailable(object(), false); }

void MapButton::OnSwitchedToRegularLocation(int locationIndex) {
  if (game->IsNavigationMapAvailable(locationIndex)) {
    enableButton();
  } else {
    disableButton();
  }
}

NavigationMap* MapButton::_OnActivate() {
  if (!game->IsGameInteractable()) return nullptr;
  const engine::Template& sheet = game->GetCurrentChapter() == 0 ? firstChapter_ : secondChapter_;
  auto& map = Required<NavigationMap>(sheet.Instantiate(parent.get()));
  map.game = game;
  return &map;
}

void MapButton::Update() {
  const bool debugKey = Input::KeyDown(Key::F10) && bridge::Global::isCheatModeEnabled();
  if (!(debugKey || Input::KeyDown(Key::F2)) || !game || !isEnabled()) return;
  if (BaseDialogWindow::IsAnyDialogActive()) return BaseDialogWindow::CloseActiveDialog();
  NavigationMap* map = _OnActivate();
  if (map && debugKey) map->EnableDebugMode();
}

void MapButton::OnHintActivated(bool, float, float, int) {
  // Until the story hands the map over, a hint must not open a way round that.
  if (!isEnabled() || !game->IsLocationAccessible(game->GetHintLocationIndex())) return;
  // The hint's key works behind a dialog too, which may be this very map.
  if (NavigationMap* map = BaseDialogWindow::IsAnyDialogActive() ? nullptr : _OnActivate()) {
    map->Build();
    // The way to next door is shown in the scene itself.
    if (map->GetHopCountToHintTarget() <= 1) return map->object().Destroy();
  }
  animator->SetTrigger("HintActivated");
}

}  // namespace interface
