// Rows, columns, grids and fitters.
#include "engine/ui/layout.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>

#include "engine/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void LayoutGroup::Bind(Binder& bind) {
  bind.Field("padding", padding_);
  bind.Field("spacing", spacing_);
  bind.Field("align", align_);
}

// In the order of the children, which is the order in which they are placed. Only a child's own
// active flag counts, so a group under an inactive parent still measures the same.
std::vector<UiRect*> LayoutGroup::Members() const {
  std::vector<UiRect*> members;
  for (const Object* child : object().children()) {
    auto* rect = child->activeSelf() ? child->Get<UiRect>() : nullptr;
    const auto* element = rect ? child->Get<LayoutElement>() : nullptr;
    if (rect && !(element && element->ignored())) members.push_back(rect);
  }
  return members;
}

Rect LayoutGroup::Room() const {
  const Vec2 size = UiRect::Of(object()).size();
  return padding_.Inside({0, 0, size.x, size.y});
}

// Both anchors go to the parent's bottom-left corner, from which `place` is measured. The position
// is that of the pivot: a place at (10, 20) of 100 by 40 with a central pivot gives (60, 40).
void LayoutGroup::Put(UiRect& member, const Rect& place) {
  member.SetAnchors({0, 0}, {0, 0});
  member.SetSize(place.size());
  member.SetAnchoredPosition(place.min() + place.size() * member.pivot());
}

void Stack::Bind(Binder& bind) {
  LayoutGroup::Bind(bind);
  bind.Field("fill", fill_);
  bind.Field("share", share_);
}

// Adds up the members along the axis and takes the largest across it. Three members 100 wide with
// a spacing of 8 and a padding of 10 on each side need 300 + 16 + 20 = 336. Without members only
// the padding is left.
Vec2 Stack::PreferredSize() const {
  const int across = 1 - axis_;
  const std::vector<UiRect*> members = Members();
  Vec2 size{0};
  for (const UiRect* member : members) {
    size[axis_] += member->size()[axis_] + (member == members.front() ? 0 : spacing_[axis_]);
    size[across] = std::max(size[across], member->size()[across]);
  }
  return size + padding_.total();
}

void Stack::Arrange() {
  const std::vector<UiRect*> members = Members();
  const int across = 1 - axis_;
  const Rect room = Room();
  const auto count = static_cast<float>(members.size());
  const float gap = spacing_[axis_];
  const float length = share_ ? room.size()[axis_] : (PreferredSize() - padding_.total())[axis_];
  // Distributes the free room by the alignment. If the members are longer than the room, the
  // difference is negative and they stick out instead, at 0.5 equally at both ends.
  const float start = room.min()[axis_] + (room.size()[axis_] - length) * align_[axis_];

  float used = 0;
  for (UiRect* member : members) {
    Vec2 size = member->size();
    // The gaps come off first: a length of 320 with three members and a gap of 10 gives (320 - 20)
    // / 3 = 100 each.
    if (share_) size[axis_] = (length - gap * (count - 1)) / count;
    if (fill_) size[across] = room.size()[across];
    Vec2 corner;
    // y points up, so a column counts down from its upper end. With a start of 0, a length of 100
    // and a gap of 10, a first member 30 high lies at 70 and a second one 60 high at 100 - 40 - 60
    // = 0.
    corner[axis_] = axis_ == 0 ? start + used : start + length - used - size.y;
    corner[across] = room.min()[across] + (room.size()[across] - size[across]) * align_[across];
    Put(*member, {corner.x, corner.y, size.x, size.y});
    used += size[axis_] + gap;
  }
}

void Grid::Bind(Binder& bind) {
  LayoutGroup::Bind(bind);
  bind.Field("columns", columns_);
  bind.Field("rows", rows_);
  bind.Field("cell", cell_);
}

// Columns and rows. The rows are rounded up, so 7 members in 3 columns take (7 + 2) / 3 = 3. Both
// are at least 1, because Arrange divides by them.
Vec2 Grid::Shape(std::size_t members) const {
  const int columns = std::max(columns_, 1);
  return {columns, std::max({rows_, 1, (static_cast<int>(members) + columns - 1) / columns})};
}

// Each cell brings one spacing and the last one is taken off again: 3 columns of 200 with a
// spacing of 8 give 3 * 208 - 8 = 616. Without a fixed cell only the spacing and padding count.
Vec2 Grid::PreferredSize() const { return Shape(Members().size()) * (cell_ + spacing_) - spacing_ + padding_.total(); }

void Grid::Arrange() {
  const std::vector<UiRect*> members = Members();
  const Rect room = Room();
  const Vec2 shape = Shape(members.size());
  // The reverse of the sum in PreferredSize: a room of 616 with 3 columns and a spacing of 8 gives
  // 624 / 3 - 8 = 200. A cell with just one side set counts as given, and its other side stays 0.
  const Vec2 cell = cell_ != Vec2(0) ? cell_ : (room.size() + spacing_) / shape - spacing_;
  const Vec2 pitch = cell + spacing_;
  const Vec2 start = room.min() + (room.size() - (shape * pitch - spacing_)) * static_cast<Vec2>(align_);
  const auto columns = static_cast<std::size_t>(shape.x);
  for (std::size_t i = 0; i < members.size(); ++i) {
    // Fills row by row: with 3 columns, member 4 goes to column 1 of row 1, both counted from 0.
    const Vec2 slot(i % columns, i / columns);
    // Slots count rows from the top but y points up, so the row is mirrored.
    const Vec2 corner = start + Vec2(slot.x, shape.y - 1 - slot.y) * pitch;
    Put(*members[i], {corner.x, corner.y, cell.x, cell.y});
  }
}

void LayoutElement::Bind(Binder& bind) {
  bind.Field("minWidth", minSize_.x);
  bind.Field("minHeight", minSize_.y);
  bind.Field("ignore", ignore_);
}

void LayoutElement::SetMinWidth(float width) {
  if (std::exchange(minSize_.x, width) != width) InvalidateLayout();
}

void ContentFitter::Bind(Binder& bind) {
  bind.Field("width", width_);
  bind.Field("height", height_);
}

// A group takes precedence over a label on the same object. With neither, the least size of the
// LayoutElement decides, or zero. A side that is not fitted keeps its present size.
void ContentFitter::Fit() {
  Vec2 wanted{0};
  if (const auto* group = object().Get<LayoutGroup>()) {
    wanted = group->PreferredSize();
  } else if (const auto* label = object().Get<Label>()) {
    wanted = label->PreferredSize();
  }
  if (const auto* element = object().Get<LayoutElement>()) wanted = glm::max(wanted, element->minSize());
  UiRect& rect = UiRect::Of(object());
  rect.SetSize({width_ ? wanted.x : rect.size().x, height_ ? wanted.y : rect.size().y});
}

}  // namespace engine
