// Anchors, offsets and pivots.
#include "engine/ui/ui_rect.h"

#include <glm/common.hpp>

#include "engine/binder.h"
#include "engine/edges.h"
#include "engine/scenes.h"
#include "engine/text/text_style.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Turns anchors, pivot, anchored position and size delta into an object's local position and a
// rectangle whose origin is the pivot. Bind only fills the raw fields; the first placement comes
// with OnEnable. The setters store a value and go through Place, and those that change the shape
// go through Reshaped, which also places the active descendants again and invalidates the layout.
// placedAt_ is the link between calls: it tells a later Place how far something else has moved the
// object meanwhile.
struct Anchors {
  Vec2 min, max;
};

// Tries the stretch names first, then four numbers, then an alignment. A single point becomes both
// corners, so min equals max and size() takes the size delta as the whole size.
Anchors ParseAnchors(std::string_view text) {
  static constexpr std::pair<std::string_view, Anchors> kStretched[] = {
      {"stretch", {{0, 0}, {1, 1}}},
      {"top-stretch", {{0, 1}, {1, 1}}},
      {"middle-stretch", {{0, 0.5F}, {1, 0.5F}}},
      {"bottom-stretch", {{0, 0}, {1, 0}}},
      {"left-stretch", {{0, 0}, {0, 1}}},
      {"center-stretch", {{0.5F, 0}, {0.5F, 1}}},
      {"right-stretch", {{1, 0}, {1, 1}}},
  };
  for (const auto& [name, anchors] : kStretched) {
    if (text == name) return anchors;
  }
  if (SplitWords(text).size() == 4) {
    std::vector<float> numbers;
    Parse(text, numbers);
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
  }
  Alignment point;
  Parse(text, point);
  return {point, point};
}

// Goes on below children that have no UiRect, because a rectangle deeper down may still have its
// nearest parent rectangle above them.
void PlaceChildren(const Object& object) {
  for (const Object* child : object.children()) {
    if (!child->activeSelf()) continue;  // it is placed when it is switched on
    if (auto* rect = child->Get<UiRect>()) rect->Place();
    PlaceChildren(*child);
  }
}

}  // namespace

void UiRect::Bind(Binder& bind) {
  bind.Take("anchor", [this](std::string_view text) {
    const Anchors anchors = ParseAnchors(text);
    anchorMin_ = anchors.min;
    anchorMax_ = anchors.max;
  });
  bind.Take("pivot", [this](std::string_view text) {
    Alignment pivot;
    Parse(text, pivot);
    pivot_ = pivot;
  });
  bind.Field("at", anchored_);
  bind.Field("size", sizeDelta_);
  // Reads the anchors and the pivot and overwrites what "at" and "size" gave on the stretched
  // axes, so it has to come after those four.
  bind.Take("margins", [this](std::string_view text) {
    Edges margins;
    Parse(text, margins);
    const Rect inside = margins.Inside({});
    for (int axis = 0; axis < 2; ++axis) {
      if (anchorMin_[axis] == anchorMax_[axis]) continue;
      sizeDelta_[axis] = inside.size()[axis];
      // If the inset rectangle starts at 20 and is -40 wide, a pivot of 0.5 gives 20 - 40 * 0.5 =
      // 0: centred, and 40 narrower than the parent.
      anchored_[axis] = inside.min()[axis] + sizeDelta_[axis] * pivot_[axis];
    }
  });
}

UiRect& UiRect::Of(const Object& object) {
  auto* rect = object.GetInParents<UiRect>();
  if (!rect) throw ContentError(object.path() + " needs a Rect");
  return *rect;
}

UiRect* UiRect::parent() const {
  // A null result is remembered as well, so objects without an outer rectangle do not search their
  // ancestors on each call either.
  if (const std::uint64_t revision = Scenes::Revision(); parentRevision_ != revision) {
    const Object* above = object().parent();
    parent_ = above ? above->GetInParents<UiRect>() : nullptr;
    parentRevision_ = revision;
  }
  return parent_;
}

// Placed at 100 for an anchored position of 10 and since moved to 130, the object answers 10 + 30
// = 40.
Vec2 UiRect::anchoredPosition() const { return anchored_ + (Vec2(object().localPosition()) - placedAt_); }

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Reshaped();
}

void UiRect::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  // The pivot is the origin of rect(), so the children have to be placed again although the size
  // stays the same.
  pivot_ = pivot;
  Reshaped();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  anchored_ = position;
  // Without this, Place would take any movement since the last placement for an addition to the
  // new position.
  placedAt_ = object().localPosition();
  Place();
}

void UiRect::SetSizeDelta(Vec2 size) {
  if (size == sizeDelta_) return;
  sizeDelta_ = size;
  Reshaped();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets 10 and 50 with a pivot of 0.5 give position 30 and size 40.
  SetAnchoredPosition(min + (max - min) * pivot_);
  SetSizeDelta(max - min);
}

void UiRect::SetSize(Vec2 size) {
  // Rounding must not count as a change, or a layout would never come to rest.
  const Vec2 change = glm::abs(size - this->size());
  // The inverse of size(): to be 780 wide in a parent of 800 with anchors 0 and 1, the size delta
  // becomes -20.
  if (std::max(change.x, change.y) > 1e-3F) SetSizeDelta(size - ParentRect().size() * (anchorMax_ - anchorMin_));
}

Vec2 UiRect::size() const {
  return anchorMin_ == anchorMax_ ? sizeDelta_ : ParentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect UiRect::rect() const {
  const Vec2 extent = size();
  return {-extent.x * pivot_.x, -extent.y * pivot_.y, extent.x, extent.y};
}

Rect UiRect::screenRect() const {
  const Rect own = rect();
  const Affine& toScreen = object().toWorld();
  // Absolute axes give the half extent of the upright box: a 100 by 100 square turned by 45
  // degrees gets about 70.7 each way.
  const Vec2 half = (glm::abs(toScreen.xAxis) * own.width + glm::abs(toScreen.yAxis) * own.height) / 2.F;
  const Vec2 corner = toScreen(own.center()) - half;
  return {corner.x, corner.y, 2 * half.x, 2 * half.y};
}

void UiRect::Place() {
  // Takes in outside movement before placedAt_ is overwritten; afterwards the difference would be
  // lost.
  anchored_ = anchoredPosition();
  const Rect outer = ParentRect();
  placedAt_ = outer.min() + outer.size() * glm::mix(anchorMin_, anchorMax_, pivot_) + anchored_;
  const Vec3 position = object().localPosition();
  if (Vec2(position) != placedAt_) object().SetLocalPosition({placedAt_, position.z});
}

Rect UiRect::ParentRect() const {
  const UiRect* outer = parent();
  return outer ? outer->rect() : Rect{};
}

void UiRect::Reshaped() {
  Place();
  PlaceChildren(object());
  InvalidateLayout();
}

}  // namespace engine
