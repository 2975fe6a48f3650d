// One place in the list of a hidden-object scene.
#pragma once

#include <string_view>

#include "bridge/game_listener.h"
#include "interface/fwd.h"

namespace interface {

// A mystery object has several names, through which a tap steps. It can be found only under its true name, the first.
class HogLabel final : public bridge::BaseGameListener {
 public:
  static constexpr std::string_view ANI_SPECIAL_ITEM = "SpecialItem";
  static constexpr std::string_view ANI_SPECIAL_ITEM_HINT_TRIGGER = "SpecialItemHinted";
  static constexpr std::string_view ANI_SPECIAL_ITEM_MISFIRE_TRIGGER = "SpecialItemMisfire";

  void Bind(Binder& bind) override;

  void Clear();
  void AssignItem(const bridge::HogInfo& item);
  bool IsInUse() const { return info.index >= 0; }
  int AssignedIndex() const { return info.index; }
  bool IsSpecialItem() const { return info.isSpecialItem; }

  void SetSpecialItemTrueName();
  bool IsSpecialItemCorrectlyListed() const;
  void AnimateSpecialItemMisfire();
  void OnActivate();

 private:
  bool HasVariants() const;
  void Show(const std::string& key, bool asMystery);

  Handle<engine::Label> text;  // its object carries the button too
  engine::Color regularColor, specialColor;
  Handle<engine::Animator> animator;
  bridge::HogInfo info;
};

}  // namespace interface
