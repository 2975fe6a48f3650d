// A window onto a larger child, moved by dragging, by the wheel or by its velocity.
//
//   <Object><Rect .../><Image color="#00000000"/><ScrollView content="Content" horizontal="true"/>
//     <Object name="Content"><Rect anchor="left-stretch" pivot="left"/><Row/><ContentFitter width="true"/></Object>
//   </Object>
//
// Its own rectangle is the viewport, and clips. (The transparent image lets a drag begin between the items.) The
// content never leaves a gap at an end; content smaller than the viewport is placed by its pivot.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {

class UiRect;

class ScrollView final : public Mask, public DragHandler {
 public:
  void Bind(Binder& bind) override;

  UiRect& viewport() const;
  UiRect& content() const { return *content_; }
  // By how much the content, freshly laid out, is larger than the viewport; negative when it is smaller.
  Vec2 Overflow() const;
  // Brings an object of the content as near to the middle as the ends allow.
  void CenterOn(const Object& target);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

  // Of the content, in canvas units a second. It dies away, having carried the content about half its value.
  Vec2 velocity{0};

 private:
  void OnDisable() override;
  void LateUpdate() override;
  // In the viewport's coordinates.
  Rect ContentBounds() const;
  void MoveContent(Vec2 step);

  Handle<UiRect> content_;
  bool horizontal_ = false;
  bool vertical_ = false;
  bool dragging_ = false;
  Vec2 grip_{0};  // where the dragging pointer was last
  Vec2 lastPosition_{0};
};

}  // namespace engine
