// The rectangle of an interface object, placed by anchors within its parent's. Canvas units, y up.
//
//   <Rect anchor="bottom-left" at="70 94" size="92 92"/>            the pivot, by default the centre, lies at `at`
//   <Rect anchor="bottom-stretch" pivot="bottom" size="0 168"/>     along a stretched axis, size adds to the parent's
//   <Rect anchor="stretch" margins="20 10"/>                        margins (Edges) apply to the stretched axes
//
// anchor: a point (an Alignment; center by default), "minX minY maxX maxY", stretch, top-stretch, middle-stretch or
// bottom-stretch (the whole width), left-stretch, center-stretch or right-stretch (the whole height).
// An object without a Rect shares that of its nearest ancestor.
#pragma once

#include <cstdint>

#include "engine/object.h"

namespace engine {

class UiRect final : public Component {
 public:
  void Bind(Binder& bind) override;

  // The rectangle of the object, or of its nearest ancestor that has one. Throws when there is none.
  static UiRect& Of(const Object& object);
  UiRect* parent() const;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  // From the anchors to the pivot. Moving the object itself changes this too.
  Vec2 anchoredPosition() const;
  // The size beyond the distance between the anchors.
  Vec2 sizeDelta() const { return sizeDelta_; }
  // From the anchors to the lower-left and to the upper-right corner.
  Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (1.F - pivot_); }

  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 size);
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, offsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(offsetMin(), offset); }
  void SetOffsets(Vec2 min, Vec2 max);
  // Whatever the anchors are.
  void SetSize(Vec2 size);

  // These follow every change at once, except that layout groups and fitters act at the end of the frame's updates,
  // or in UpdateLayout (canvas.h).
  Vec2 size() const;
  // In the object's own coordinates, whose origin is the pivot.
  Rect rect() const;
  // The upright box around it, in screen pixels.
  Rect screenRect() const;
  // A screen position in the object's own coordinates.
  Vec2 ToLocal(Vec2 screenPosition) const { return object().toWorld().Inverse()(screenPosition); }

  // Moves the object to where its anchors put it.
  void Place();

 private:
  void OnEnable() override { Place(); }
  Rect ParentRect() const;
  void Reshaped();

  Vec2 anchorMin_{0.5F}, anchorMax_{0.5F}, pivot_{0.5F};
  Vec2 anchored_{0}, sizeDelta_{0};
  Vec2 placedAt_{0};  // the local position that Place gave the object
  mutable UiRect* parent_ = nullptr;
  mutable std::uint64_t parentRevision_ = ~std::uint64_t{0};
};

}  // namespace engine
