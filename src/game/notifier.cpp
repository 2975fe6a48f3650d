// Raising events on the listeners, and combining their answers.
#include "game/notifier.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "bridge/listeners.h"
#include "engine/log.h"
#include "engine/object.h"
#include "game/game_controller.h"
#include "world/closeups.h"

namespace game {
namespace {

using bridge::AskListeners;
using bridge::Broadcast;
using bridge::GameCursorMode;
using Listener = bridge::IGameListener;

// These lines are timed against a video.
constexpr std::array kUnskippableLines = {10, 12, 13, 15, 139, 143, 144};
// The park's own achievement is raised when this many attractions have been reported.
constexpr int kAttractions = 4;

// Pads with zeros to three digits: 7 gives msg007 and 142 gives msg142.
std::string MessageKey(int message) { return fmt::format("msg{:03}", message); }

// Asks every listener; true when at least one agreed.
template <class Ask>
bool AnyAgrees(Ask ask) {
  // The inner function returns false even after a yes, so that the asking goes on and no listener
  // is left out.
  bool agreed = false;
  AskListeners([&](Listener& listener) {
    agreed |= ask(listener);
    return false;
  });
  return agreed;
}

}  // namespace

// Meant to be called again and again: each check keeps the value it saw last and raises an event
// only when that has changed.
void Notifier::Poll() {
  _TryNotifyInventoryItemSelection();
  _TryNotifySceneTransitions();
  UpdateSkipBtnVisibility();
}

void Notifier::_TryNotifyInventoryItemSelection() {
  const int item = gc_.inventory.HeldItem();
  // Stores the new item and compares the old one in a single step. Changing straight from item 3
  // to item 5 raises one selection and no deselection between them.
  if (std::exchange(_prevObjInHand, item) == item) return;
  if (item >= 0) {
    Broadcast(&Listener::OnInventoryItemSelected, item);
  } else {
    Broadcast(&Listener::OnInventoryItemDeselected);
  }
}

void Notifier::_TryNotifySceneTransitions() {
  const bool active = gc_.stage.spBlack->isEnabled();
  if (std::exchange(_prevBlackObjActive, active) == active) return;
  Broadcast(active ? &Listener::OnSceneTransitionBegan : &Listener::OnSceneTransitionEnded);
}

void Notifier::UpdateSkipBtnVisibility() {
  const BuiltInGui& gui = gc_.gui;
  // Until all three pictures exist nothing is compared, and the remembered state stays as it was.
  if (!gui.spSkipMeter || !gui.spBtnSkip || !gui.spSkipFull) return;
  // The skip button counts as visible while any of its three pictures is shown, so a change from
  // meter to full raises nothing.
  const bool visible = gui.spSkipMeter->isEnabled() || gui.spBtnSkip->isEnabled() || gui.spSkipFull->isEnabled();
  if (std::exchange(_prevSkipVisible, visible) == visible) return;
  if (visible) {
    _OnMinigameAcivated();
  } else {
    Broadcast(&Listener::OnMinigameDeactivated);
  }
}

void Notifier::_OnMinigameAcivated() const {
  Broadcast(&Listener::OnMinigameActivated);
  const int mg = gc_.curmg;
  // The level follows at once, so that listeners need not wait for its next change. A full meter
  // is reported as 1 whatever the stored value, and a negative number means there is no minigame
  // to report on.
  if (mg >= 0) _OnSkipLevelChanged(gc_.progress.skipfull[mg] ? 1 : gc_.progress.skipmeter[mg]);
}

// Takes stock of the inventory and reports the whole list, but only when the count of some item
// differs from last time. A mere change of order raises nothing.
void Notifier::_TryNotifyInventoryChange() {
  const Progress& p = gc_.progress;
  std::vector<bridge::InvItemInfo> items;
  std::array<int, NUMINVITEMS> counts{};
  for (const int item : p.Inv) {
    if (item < 0) continue;
    // A newspaper carries the number of pieces in hand and the number to place; other items count
    // as one of one.
    items.push_back(_IsInventoryItemNewspaper(item) ? bridge::InvItemInfo{item, p.numnewsinhand, p.newstoplace}
                                                    : bridge::InvItemInfo{item, 1, 1});
    counts[item] = items.back().count;
  }
  if (std::exchange(_lastInvState, counts) != counts) Broadcast(&Listener::OnInventoryUpdated, items);
}

void Notifier::_OnLocationInitialised() const { Broadcast(&Listener::OnLocationInitialised); }

void Notifier::_OnSwitchToRegularLocation(int location) const {
  // A hint for the place just left no longer applies, so it is dropped before the listeners hear
  // of the change.
  gc_.hints._locationHintActive = false;
  Broadcast(&Listener::OnSwitchedToRegularLocation, location);
}

void Notifier::_OnSwitchToHiddenObjectLocation(int scene) const {
  gc_.hints._locationHintActive = false;
  Broadcast(&Listener::OnSwitchedToHiddenObjectLocation, scene);
}

void Notifier::_OnSceneBackgroundSet(const engine::TexturePtr& texture) const {
  Broadcast(&Listener::OnSceneBackgroundSet, texture);
}

void Notifier::_OnCloseupActivated(int closeup) const { Broadcast(&Listener::OnCloseupActivated, closeup); }

// A listener may put another height into y, but it counts only if the listener also returns true;
// otherwise the height from the table stands.
float Notifier::_GetCloseupY(int closeupId) const {
  const auto original = static_cast<float>(world::CLUP::CLUPS[closeupId].centre.y);
  float y = original;
  const bool overridden =
      AskListeners([&](Listener& listener) { return listener.OverrideCloseupY(closeupId, original, y); });
  return overridden ? y : original;
}

void Notifier::_OnShowMessage(int msgIndex, float duration) const {
  Broadcast(&Listener::OnShowMessage, MessageKey(msgIndex), duration);
}

void Notifier::_OnShowDialogMessage(int dlgIndex) const {
  // The last argument tells whether the line may be skipped: 12 is in the list and gives false, 11
  // is not and gives true.
  Broadcast(&Listener::OnShowDialog, MessageKey(dlgIndex), std::ranges::count(kUnskippableLines, dlgIndex) == 0);
}

void Notifier::_OnClearMessage() const { Broadcast(&Listener::OnMessageCleared); }

bool Notifier::_OnTutorialPrompted() {
  const bool accepted = AnyAgrees([](Listener& listener) { return listener.OnTutorialPrompted(); });
  // Forgets the last message, so that an accepted tutorial can begin with the one that was shown
  // last.
  if (accepted) _lastShownTutorialMessage = -1;
  return accepted;
}

bool Notifier::_ShowTutorialMessage(int messageId) {
  // A repeat of the last message returns true without asking again, so callers may repeat the
  // request while the message is up.
  if (std::exchange(_lastShownTutorialMessage, messageId) == messageId) return true;
  return AnyAgrees([&](Listener& listener) { return listener.ShowTutorialMessage(messageId); });
}

void Notifier::_OnHintRequestSucceded(bool discharged, int itemId) const {
  // Does nothing unless the hint was requested through apiRequestHint.
  if (!gc_.requests.apiRequestHint) return;
  const Vec2 target = gc_.hints.MarkerPosition();
  Broadcast(&Listener::OnHintActivated, discharged, target.x, target.y, itemId);
  if (discharged) ++gc_.progress.num_hints_used;
  // Clears the request so that it is answered once, and the press along with it.
  gc_.requests.apiRequestHint = gc_.pointer.lmbpressed = false;
  // A hint never asks for a dart gun that has gone missing.
  if (itemId == world::Item::DartGun && !gc_.inventory.InvObjPresent(itemId)) gc_.inventory.AddInvObj(itemId);
}

// The counterpart for a hint that could not be given: it clears the same two flags but counts
// nothing.
void Notifier::_OnHintRequestFailed() const {
  if (!gc_.requests.apiRequestHint) return;
  Broadcast(&Listener::OnHintActivationFailed);
  gc_.requests.apiRequestHint = gc_.pointer.lmbpressed = false;
}

void Notifier::_OnBackHintActivated() const { Broadcast(&Listener::OnBackHintActivated); }

void Notifier::_OnHintLevelChanged(float level) const {
  // Listeners get a share from 0 to 1, so 1.2 arrives as 1.
  Broadcast(&Listener::OnHintLevelChanged, std::clamp(level, 0.f, 1.f));
}

void Notifier::_OnSkipLevelChanged(float level) const {
  Broadcast(&Listener::OnMinigameSkipLevelChanged, std::clamp(level, 0.f, 1.f));
}

void Notifier::_OnMinigameSkipped(int mgId) const {
  // Stored before the broadcast, so listeners can already read which minigame was skipped.
  gc_.last_mg_skipped = mgId;
  Broadcast(&Listener::OnMinigameSkipActivated);
  gc_.requests.apiRequestSkipMinigame = false;
  ++gc_.progress.num_minigames_skipped;
}

void Notifier::_OnSetHogItems(const std::vector<bridge::HogInfo>& objects) const {
  Broadcast(&Listener::OnSetHogItems, objects);
}

void Notifier::_OnHogItemFound(int index) const { Broadcast(&Listener::OnHogItemFound, index); }

void Notifier::_OnHogItemHinted(int index) const {
  Broadcast(&Listener::OnHogItemHinted, index);
  ++gc_.progress.num_hog_hints_used;
}

void Notifier::_OnHogSceneCompleted(int item) const { Broadcast(&Listener::OnHogSceneCompleted, item); }

// Each listener has a veto: the question is turned round, so one refusal makes the item
// unfindable. With no listeners it can be found.
bool Notifier::_IsHogItemFindable(int index) const {
  return !AskListeners([&](Listener& listener) { return !listener.IsHogItemFindable(index); });
}

bool Notifier::_IsHogItemListed(int index) const {
  // An empty list sets no limit, so every item counts as listed.
  return listedHogItems.empty() || std::ranges::count(listedHogItems, index) > 0;
}

GameCursorMode Notifier::_GetCursorMode() const {
  GameCursorMode mode = GameCursorMode::Unknown;
  const bool answered = AskListeners([&](Listener& listener) {
    mode = listener.GetCursorMode();
    // Unknown passes the question on; the first other answer settles it, and Default stands in
    // when there is none.
    return mode != GameCursorMode::Unknown;
  });
  return answered ? mode : GameCursorMode::Default;
}

void Notifier::_UnlockAchievement(std::string_view name) const {
  // Counts calls, not different names, so each attraction should be reported once. The fourth
  // raises the park's achievement just before its own; that name lacks the prefix, so the inner
  // call does not count again.
  if (name.starts_with("_attraction_") && ++gc_.progress.amusement_park_attractions_done == kAttractions) {
    _UnlockAchievement("amusement_park_all");
  }
  Broadcast(&Listener::OnAchievementUnlocked, name);
}

bool Notifier::_RequestPlayIngameVideo(std::string_view videoName) const {
  // Saved before anyone is asked, because a listener that accepts brings the game object to its
  // end below.
  gc_.saves.SaveToFile();
  if (!AskListeners([&](Listener& listener) { return listener.RequestPlayIngameVideo(videoName); })) {
    engine::log::Error("Request to play ingame video '{}' failed, no object responded to request", videoName);
    return false;
  }
  // Reached only when a listener has taken the video over; after a refusal the game goes on as
  // before.
  gc_.object().Destroy();
  return true;
}

}  // namespace game
