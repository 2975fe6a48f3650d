// The controller's answers to the interface.
#include <algorithm>
#include <array>

#include "bridge/input_wrapper.h"
#include "bridge/listeners.h"
#include "game/game_controller.h"
#include "save/player_prefs_x.h"
#include "world/places.h"

namespace game {

using world::Place;
using world::LOC::IsLocation;

// Answers the interface's calls in three ways. The Try calls, SkipHOGScene and the tutorial's
// answer just set fields of `requests`, so they return before anything has happened. The queries
// read `progress` and the parts directly and change nothing. The inventory calls, SaveGame and
// SwitchToScene act at once, the last two after asking IsGameInteractable whether play is at rest
// in the location loop.
void GameController::TryActivateHint() {
  requests.apiRequestHint = true;
  pointer.LookAway();
}

void GameController::TryActivateBackButton() {
  requests.apiRequestBackButton = true;
  pointer.LookAway();
}

// Update withdraws this at the end of the frame if no handler has taken it, so a skip asked for
// outside a minigame does not linger.
void GameController::TryActivateSkipMinigame() { requests.apiRequestSkipMinigame = true; }
void GameController::TryCloseCloseup() { requests.apiRequestCloseCloseup = true; }

// True means that the request was made, not that the scene is over.
bool GameController::SkipHOGScene() {
  if (!IsHogSceneActive()) return false;
  requests.apiRequestSkipHog = true;
  return true;
}

void GameController::RespondToTutorialPrompt(bool enableTutorial) {
  requests.apiTutorialPromptResponse = enableTutorial ? 1 : 0;
}

bool GameController::IsCloseupActive() const { return progress.curclup >= 0; }
bool GameController::IsHogSceneActive() const { return progress.curhos >= 0; }
// The caller gets 0 to 1 whatever the meter holds: 1.3 reads as 1.
float GameController::GetHintLevel() const { return std::clamp(progress.hintmeter, 0.f, 1.f); }
int GameController::GetCurrentLocationIndex() const { return progress.curloc; }
int GameController::GetHintLocationIndex() const { return hints._locationHintActive ? hints.hintcurloc : -1; }
// The chapter is not stored but follows from the first visit to the factory yard.
int GameController::GetCurrentChapter() const { return progress.locvisited[Place::FactoryYard] ? 1 : 0; }
bool GameController::IsSecondSMSShown() const { return progress.sms1shown; }
// Wider than IsGameInteractable: a running minigame counts as normal here, though a scene switch
// is refused during it.
bool GameController::IsGameStateNormal() const { return gs == GS_PLAYING && (ss == SS_NORMAL || ss == SS_MINIGAME); }

void GameController::SetListedHogItems(const std::vector<int>& lst) { notify.listedHogItems = lst; }

bool GameController::SelectInventoryItem(int itemId) { return inventory.Select(itemId); }
bool GameController::HasInventoryItem(int itemId) const { return inventory.InvObjPresent(itemId); }
void GameController::AddInventoryItem(int itemId) { inventory.AddInvObj(itemId); }
bool GameController::IsInventoryItemSelected() const { return inventory.objinhand >= 0; }
// Hides the title and leaves the item in the hand; UnselectInventoryItem is the one that puts it
// back.
void GameController::UnselectItem() { inventory.UnselectItem(); }

bool GameController::RemoveInventoryItem(int itemId) {
  // Empty entries hold -1, so a search for -1 can succeed. The sign test keeps that from passing
  // for an item.
  if (itemId < 0 || !HasInventoryItem(itemId)) return false;
  inventory.RemoveInvObj(itemId);
  return true;
}

bool GameController::UnselectInventoryItem() {
  if (!IsInventoryItemSelected()) return false;
  inventory.DropInvObj();
  return true;
}

bool GameController::IsLocationVisited(int locationIndex) const {
  // The range test must stand first, as it guards the index. IsLocationAccessible relies on it
  // too.
  return IsLocation(locationIndex) && progress.locvisited[locationIndex];
}

bool GameController::IsLocationAccessible(int locationIndex) const {
  return IsLocationVisited(locationIndex) && progress.locaccessible[locationIndex];
}

bool GameController::IsBackButtonAvailable(int locationIndex) const {
  constexpr std::array kWithoutBack = {Place::HotelFront,    Place::FactoryYard,  Place::GhostTrain,
                                       Place::GhostCrypt,    Place::GhostGallery, Place::GhostTrainWorks,
                                       Place::ChainChamber,  Place::Pit,          Place::TeleporterRoom,
                                       Place::IslandLanding, Place::MountainTop};
  // A number that is not in the list gives true, even one that is no location.
  return std::ranges::count(kWithoutBack, locationIndex) == 0;
}

bool GameController::IsNavigationMapAvailable(int locationIndex) const {
  return locationIndex != Place::Pit && progress.sms1shown;
}

// A sequence uses its item up first and writes its flags last, so a save from its middle could not be finished. The
// last state of rest goes to the file instead.
bool GameController::SaveGame() {
  const bool saved = IsGameInteractable() && saves.SaveGame(saves.actplr);
  if (!saved && gs == GS_PLAYING) saves.SaveLastRest();
  // TrySave stands first so that it runs even when `saved` is false; the other order would skip it
  // after SaveLastRest.
  return save::PlayerPrefsX::TrySave() && saved;
}

void GameController::SwitchToScene(int locationIndex) {
  // The refusals come before the first change, so a refused call leaves the hand and the closeup
  // as they were.
  if (!IsGameInteractable() || !IsLocation(locationIndex) || closeup.RefusesToClose()) return;
  inventory.DropInvObj();
  closeup.CloseClUp();
  // The scene is quit before GoTo, because the view is built from `curhos` as well as `curloc`.
  if (IsHogSceneActive()) hidden_objects.Quit();
  GoTo(locationIndex);
}

void GameController::OverrideCursorForNextFrame(int cursorIndex) {
  cursor.apiOverrideCursor = cursorIndex;
  // Shows the shape without waiting for the game to ask for one. With -1 the override ends and the
  // plain shape, 0, is asked for.
  cursor.SetPointer(std::max(cursorIndex, 0));
}

bool GameController::IsActionCursorActive() const {
  // Look, take and the shapes from 10 up count as actions; plain, busy, the exits and back (0, 2
  // and 4 to 9) do not.
  return cursor.cursind == kCursorLook || cursor.cursind == kCursorTake || cursor.cursind >= kCursorTalk;
}

void GameController::NotifyListeners(std::string_view message) {
  bridge::Broadcast(&bridge::IGameListener::OnNotifyMessage, message);
  bridge::InputWrapper::OnNotifyMessage(message);
}

}  // namespace game
