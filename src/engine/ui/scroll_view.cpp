// Dragging, inertia and the limits of scrolling.
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.135F;
constexpr float kRestingSpeed = 2;
constexpr float kDragSpeedSmoothing = 20;  // a second; a flick is judged by its last few frames
constexpr float kUnitsPerNotch = 70;

}  // namespace

void ScrollView::Bind(Binder& bind) {
  bind.Field("content", content_);
  bind.Field("horizontal", horizontal_);
  bind.Field("vertical", vertical_);
}

UiRect& ScrollView::viewport() const { return UiRect::Of(object()); }

// Uses the content's position and scale within its parent, so the content has to be a direct child
// of this object, and its rotation is not considered.
Rect ScrollView::ContentBounds() const {
  const Vec2 scale = content_->object().localScale();
  const Vec2 corner = Vec2(content_->object().localPosition()) + content_->rect().min() * scale;
  const Vec2 size = content_->size() * scale;
  return {corner.x, corner.y, size.x, size.y};
}

Vec2 ScrollView::Overflow() const {
  UpdateLayout();
  return ContentBounds().size() - viewport().size();
}

// The layout is brought up to date first, since both positions depend on it. MoveContent then
// limits the step and drops an axis that does not scroll.
void ScrollView::CenterOn(const Object& target) {
  UpdateLayout();
  const Vec2 middle = viewport().ToLocal(UiRect::Of(target).screenRect().center());
  MoveContent(viewport().rect().center() - middle);
}

// Catches content that is still gliding, and sets the starting points for the first step in OnDrag
// and the first speed measured in LateUpdate.
void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity = {0, 0};
  grip_ = viewport().ToLocal(event.position);
  lastPosition_ = content_->anchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 pointer = viewport().ToLocal(event.position);
  MoveContent(pointer - grip_);
  // Follows the pointer even where an end has stopped the content, so turning back moves the
  // content at once.
  grip_ = pointer;
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(Vec2 notches) {
  velocity = {0, 0};
  // One notch of y = 1 moves vertical content down by 70. A view that scrolls only sideways uses
  // the same notch to move its content right by 70, so an ordinary wheel works there too.
  MoveContent((vertical_ ? -notches : Vec2(notches.y - notches.x, 0)) * kUnitsPerNotch);
}

// Handlers are called only while running, so the end of a drag may not be reported here. A
// leftover `dragging_` would keep the view from gliding once it is enabled again.
void ScrollView::OnDisable() {
  dragging_ = false;
  velocity = {0, 0};
}

void ScrollView::LateUpdate() {
  UpdateLayout();
  const float seconds = Clock::UnscaledDelta();
  if (!dragging_) {
    // The power makes the decay independent of the frame rate: half a second leaves about 0.37 of
    // the speed, however many frames it took. A slow remainder is set to zero, as the decay alone
    // would not end.
    velocity *= glm::length(velocity) < kRestingSpeed ? 0 : std::pow(kSpeedLeftAfterASecond, seconds);
    // Called even at zero velocity, so that content or a viewport that has changed its size is
    // brought back within the limits.
    MoveContent(velocity * seconds);
  } else if (seconds > 0) {
    const Vec2 position = content_->anchoredPosition();
    // Measures how far the content really moved, not the pointer. At 60 frames a second each frame
    // counts for a third; the limit of 1 keeps a long frame from overshooting the measured speed.
    velocity = glm::mix(velocity, (position - lastPosition_) / seconds, std::min(1.F, seconds * kDragSpeedSmoothing));
    lastPosition_ = position;
  }
}

// Limits a step to what the ends allow. With a window from 0 to 100 and content from -50 to 250,
// `toStart` is 50 and `toEnd` is -150, and the step stays between them. Content from 0 to 60 gives
// 0 and 40; it is smaller than the window, so a central pivot moves it by 20 whatever was wanted.
void ScrollView::MoveContent(Vec2 step) {
  const Rect window = viewport().rect();
  const Rect bounds = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    const float toStart = window.min()[axis] - bounds.min()[axis];
    const float toEnd = window.max()[axis] - bounds.max()[axis];
    const float wanted = step[axis];
    if (!(axis == 0 ? horizontal_ : vertical_)) {
      step[axis] = 0;
    } else if (toEnd > toStart) {
      step[axis] = std::lerp(toStart, toEnd, content_->pivot()[axis]);
    } else {
      step[axis] = std::clamp(wanted, toEnd, toStart);
    }
    // A step that was altered has met a limit, so the glide ends on that axis while the other goes
    // on.
    if (step[axis] != wanted) velocity[axis] = 0;
  }
  // LateUpdate comes here every frame; leaving out tiny steps keeps resting content from being set
  // again each time.
  if (glm::length(step) > 1e-2F) content_->SetAnchoredPosition(content_->anchoredPosition() + step);
}

}  // namespace engine
