// The list of a hidden-object scene and what goes with it.
#include "interface/hud/hog_panel.h"

#include "bridge/game_api.h"
#include "bridge/global.h"
#include "engine/binder.h"
#include "engine/find.h"
#include "engine/random.h"
#include "engine/required.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "interface/hud/hog_label.h"
#include "interface/inventory/inventory_item.h"
#include "interface/inventory/inventory_panel.h"

namespace interface {

using bridge::HogInfo;

// Keeps the objects still to be found and decides which of them stand on the labels. A new set or
// a find changes hogInfos, refills labels through TrySetItem and then reports the listed indices
// to the game. What is on show is recorded only in the labels, which LabelOf searches. Completing
// the scene opens a window with the reward, and a cheat button takes itself away where it does not
// apply.
void HogPanel::Bind(Binder& bind) {
  bind.Field("gameController", game);
  bind.Field("panel", panel);
  bind.Field("mobileHintButton", mobileHintButton);
  bind.Field("mobileBackButton", mobileBackButton);
  bind.Field("hogLabels", hogLabels);
}

void HogPanel::SetShown(bool shown) {
  for (const auto& part : {panel, mobileHintButton, mobileBackButton}) {
    // A layout need not have all three parts, so an empty handle is passed over.
    if (part) part->SetActive(shown);
  }
}

void HogPanel::showPanel() {
  SetShown(true);
  for (const auto& label : hogLabels) label->Clear();
}

void HogPanel::hidePanel() {
  SetShown(false);
  hogInfos.clear();
}

void HogPanel::OnSetHogItems(const std::vector<HogInfo>& items) {
  hogInfos = items;
  // All labels are cleared before the first is filled. TrySetItem passes over items that some
  // label holds, so an old index on a later label would keep a new item with that index from being
  // drawn.
  for (const auto& label : hogLabels) label->Clear();
  for (const auto& label : hogLabels) TrySetItem(*label);
  UpdateActiveItemsInGame();
}

void HogPanel::OnHogItemFound(int index) {
  // The item has to go before the label is refilled, or the draw could bring it straight back.
  std::erase_if(hogInfos, [&](const HogInfo& item) { return item.index == index; });
  HogLabel* label = LabelOf(index);
  // An item found while on no label changes nothing in the list, so there is nothing to refill or
  // report.
  if (!label) return;
  label->Clear();
  TrySetItem(*label);
  UpdateActiveItemsInGame();
}

void HogPanel::OnHogItemHinted(int index) {
  if (HogLabel* label = LabelOf(index)) label->SetSpecialItemTrueName();
}

// Refuses only a mystery object whose label does not show its true name, and plays the misfire
// animation for it. An index on no label passes here.
bool HogPanel::IsHogItemFindable(int index) {
  HogLabel* label = LabelOf(index);
  if (!label || label->IsSpecialItemCorrectlyListed()) return true;
  label->AnimateSpecialItemMisfire();
  return false;
}

void HogPanel::TrySetItem(HogLabel& label) {
  // The pointers lead into hogInfos and serve only within this call; the label copies the item it
  // gets. If 8 items remain and 5 are listed, one of the other 3 is drawn. If all are listed, the
  // label stays as it was.
  std::vector<const HogInfo*> unlisted;
  for (const HogInfo& item : hogInfos) {
    if (!LabelOf(item.index)) unlisted.push_back(&item);
  }
  if (!unlisted.empty()) label.AssignItem(*unlisted[engine::Random::Range(0, static_cast<int>(unlisted.size()))]);
}

void HogPanel::UpdateActiveItemsInGame() {
  std::vector<int> listed;
  listed.reserve(hogLabels.size());
  // Empty labels are reported as -1, so there is one entry for each label: three labels with 4,
  // nothing and 7 give 4, -1, 7.
  for (const auto& label : hogLabels) listed.push_back(label->AssignedIndex());
  game->SetListedHogItems(listed);
}

HogLabel* HogPanel::LabelOf(int index) const {
  for (const auto& label : hogLabels) {
    if (label->AssignedIndex() == index) return label.get();
  }
  return nullptr;
}

void HogCompletedListener::Bind(Binder& bind) {
  bind.Field("dialog", dialog);
  bind.Field("invPanel", invPanel);
  bind.Field("dialogParent", dialogParent);
}

void HogCompletedListener::OnHogSceneCompleted(int receivedItemId) {
  Required<HogCompletedDialog>(dialog.Instantiate(dialogParent.get()))
      .SetItem(receivedItemId, invPanel->GetItemSprite(receivedItemId));
}

void HogCompletedDialog::Bind(Binder& bind) {
  bind.Field("image", image);
  bind.Field("text", text);
}

void HogCompletedDialog::SetItem(int itemId, engine::TexturePtr picture) {
  ShowItemPicture(*image, std::move(picture));
  text->SetKey(ItemTitleKey(itemId));
}

void SkipHOGButton::Bind(Binder& bind) { bind.Handler("OnSkipHOG", this, &SkipHOGButton::OnSkipHOG); }

void SkipHOGButton::OnCreate() {
  game = engine::FindFirst<bridge::IGameAPI>();
  // The handle is tested first, since the next check calls through it. OnSkipHOG uses game without
  // a test and relies on the object being inactive when none was found.
  if (!game || !game->IsHogSceneActive() || !bridge::Global::isCheatModeEnabled()) object().SetActive(false);
}

void SkipHOGButton::OnSkipHOG() { game->SkipHOGScene(); }

}  // namespace interface
