// One place in the list of a hidden-object scene.
#include "interface/hud/hog_label.h"

#include <algorithm>
#include <utility>

#include "engine/animator.h"
#include "engine/binder.h"
#include "engine/find.h"
#include "engine/required.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/game_controller.h"

namespace interface {
namespace {

// The tutorial message that explains mystery names.
constexpr int kMysteryNamesMessage = 10;

// Shows one object's name in the list and lets a tap step through the names of a mystery object.
// Assigning, clearing and revealing go through Show, which sets text, colour, button and animator
// together. The name on display is read back from the text's key, so there is no separate position
// to keep in step. The flag here lives outside the labels, so that the explanation of mystery
// names is not repeated for each one.
struct LabelState {
  bool shownSpecialItemTutorialMessage = false;
};

}  // namespace

void HogLabel::Bind(Binder& bind) {
  bind.Field("text", text);
  bind.Field("regularColor", regularColor);
  bind.Field("specialColor", specialColor);
  bind.Field("animator", animator);
  bind.Handler("OnActivate", this, &HogLabel::OnActivate);
}

void HogLabel::Clear() {
  // Only the index is reset. The old names stay in info, but HasVariants asks IsInUse first and so
  // ignores them.
  info.index = -1;
  Show("", false);
}

void HogLabel::AssignItem(const bridge::HogInfo& item) {
  info = item;
  Show(info.textKey, info.isSpecialItem);
}

void HogLabel::Show(const std::string& key, bool asMystery) {
  text->SetKey(key);
  text->color = asMystery ? specialColor : regularColor;
  Required<engine::Button>(text->object()).SetEnabled(asMystery);
  animator->SetBool(ANI_SPECIAL_ITEM, asMystery);
}

bool HogLabel::HasVariants() const { return IsInUse() && info.isSpecialItem && !info.specialTextKeys.empty(); }

void HogLabel::SetSpecialItemTrueName() {
  if (!HasVariants()) return;
  // Passing false also switches the button off, so a tap can no longer replace the true name.
  // info.isSpecialItem stays set, and IsSpecialItemCorrectlyListed now finds the first name on
  // display.
  Show(info.specialTextKeys.front(), false);
  animator->SetTrigger(ANI_SPECIAL_ITEM_HINT_TRIGGER);
}

bool HogLabel::IsSpecialItemCorrectlyListed() const {
  return !HasVariants() || text->key() == info.specialTextKeys.front();
}

void HogLabel::AnimateSpecialItemMisfire() { animator->SetTrigger(ANI_SPECIAL_ITEM_MISFIRE_TRIGGER); }

void HogLabel::OnActivate() {
  if (!HasVariants()) return;
  // The exchange sets the flag and returns its old value, so the first tap only brings up the
  // message and leaves the name as it was.
  if (!std::exchange(engine::Service<LabelState>().shownSpecialItemTutorialMessage, true)) {
    engine::FindFirst<game::GameController>()->_ShowTutorialMessage(kMysteryNamesMessage);
    return;
  }
  const auto& names = info.specialTextKeys;
  auto name = std::ranges::find(names, text->key());
  // The assigned textKey may not be among the names; then the first tap shows the first of them.
  // With names A, B and C, a tap on A gives B and a tap on C wraps round to A. The end test has to
  // come before the increment.
  if (name == names.end() || ++name == names.end()) name = names.begin();
  text->SetKey(*name);
}

}  // namespace interface
