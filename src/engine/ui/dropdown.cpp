// The unfolded list lies on top of the canvas, over a backdrop that closes it.
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// Opening builds a popup under the canvas, with a backdrop, the list and one item for each option;
// choosing an item closes it and then sets the value. The popup_ handle is the one record of being
// open, so Close merely destroys that object. value_ stays a valid index into the options, or 0
// when there are none.
Object& AddCover(std::string name, Object& parent) {
  Object& cover = Scenes::CreateObject(std::move(name), &parent);
  cover.Add<UiRect>().SetAnchors({0, 0}, {1, 1});
  return cover;
}

// Below the opener, or as far down as the canvas allows.
void PlaceBelow(const UiRect& opener, UiRect& list) {
  const UiRect& canvas = *list.parent();
  const Rect onScreen = opener.screenRect();
  const Vec2 left = canvas.ToLocal(onScreen.min()) - canvas.rect().min();
  const Vec2 right = canvas.ToLocal(onScreen.max()) - canvas.rect().min();
  const float height = list.size().y;
  list.SetAnchors({0, 0}, {0, 0});
  list.SetPivot({0, 1});
  list.SetSizeDelta({right.x - left.x, height});
  // The pivot is the list's top left corner. If the opener's lower edge is at 100 and the list is
  // 300 high, the top goes to 300 and the list ends at the canvas's lower edge.
  list.SetAnchoredPosition({left.x, std::max(left.y, height)});
}

template <class T>
T& Inside(const Object& made) {
  T* part = made.GetInChildren<T>();
  if (!part) throw ContentError(made.path() + " lacks a component that a dropdown needs in it");
  return *part;
}

}  // namespace

void Dropdown::Bind(Binder& bind) {
  Control::Bind(bind);
  bind.Field("caption", caption_);
  bind.Field("list", list_);
  bind.Field("item", item_);
  bind.Field("onValueChanged", onValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  options_ = std::move(options);
  SetValueWithoutNotify(0);
}

std::string Dropdown::selectedText() const { return options_.empty() ? "" : options_[value_]; }

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueWithoutNotify(index);
  if (value_ != before) onValueChanged(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // With no options the upper bound is -1 and the outer max makes it 0. The size is cast before
  // the subtraction, as an unsigned 0 would wrap around.
  value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
  if (caption_) caption_->SetText(selectedText());
}

void Dropdown::Open() {
  const auto* canvas = object().GetInParents<Canvas>();
  if (isOpen() || options_.empty() || !canvas) return;
  popup_ = &AddCover(object().name() + "Popup", canvas->object());
  Object& backdrop = AddCover("Backdrop", *popup_);
  // Draw skips it at this alpha, but it can still be hit.
  backdrop.Add<Image>().color.a = 0;
  backdrop.Add<Button>().onClick.Connect(*this, [this] { Close(); });

  // Made after the backdrop, so it is drawn over it and hit before it.
  const Object& list = list_.Instantiate(popup_.get());
  PlaceBelow(UiRect::Of(object()), UiRect::Of(list));
  auto& view = Inside<ScrollView>(list);
  const Object* selected = nullptr;
  for (int index = 0; index < static_cast<int>(options_.size()); ++index) {
    Object& item = item_.Instantiate(&view.content().object());
    item.SetName(options_[index]);
    Inside<Label>(item).SetText(options_[index]);
    Inside<Button>(item).onClick.Connect(*this, [this, index] {
      Close();
      SetValue(index);
    });
    if (index == value_) selected = &item;
  }
  if (selected) view.CenterOn(*selected);
}

void Dropdown::Close() {
  if (popup_) popup_->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (Reacts()) Open();
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  // The popup hangs below the canvas, not below this object, so it has to be closed explicitly.
  Close();
}

}  // namespace engine
