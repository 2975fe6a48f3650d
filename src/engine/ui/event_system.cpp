// Follows the mouse and each finger over the canvases, and calls the handlers that they meet.
#include "engine/ui/event_system.h"

#include <algorithm>
#include <map>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/application.h"
#include "engine/find.h"
#include "engine/guard.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Feeds one Pointer for each finger, or the mouse's when there are no fingers, from the
// PointerEvents phase. A Pointer raycasts to find the object under it, keeps the chain of hovered
// ancestors, and remembers from press to release which objects get the up, click and drag calls.
// MoveTo has to come before Press, Release and Turn, which all work from the object it found.
constexpr float kLeastDragPixels = 10;
constexpr float kDragInches = 0.06F;  // a resting finger wanders less than this

// Asks alive() first, because Send goes through a copied list in which an earlier handler may have
// destroyed a component.
template <class Handler>
Handler* RunningAs(Component* component) {
  return component->alive() && component->running() ? dynamic_cast<Handler*>(component) : nullptr;
}

// Reaches the running handlers on the target itself, not those on its ancestors. An empty target
// is ignored, so callers need not check.
template <class Handler, class Value>
void Send(const Handle<Object>& target, void (Handler::*callback)(Value), const std::decay_t<Value>& value) {
  if (!target) return;
  const std::vector<Component*> components = target->components();  // a handler may change them
  for (Component* component : components) {
    if (auto* handler = RunningAs<Handler>(component)) Guarded(component, [&] { (handler->*callback)(value); });
  }
}

// Climbs from the object that was hit, so a press on a button's label finds the button.
template <class Handler>
Handle<Object> NearestWith(const Handle<Object>& hit) {
  for (Object* object = hit.get(); object; object = object->parent()) {
    if (std::ranges::any_of(object->components(), RunningAs<Handler>)) return object;
  }
  return nullptr;
}

class Pointer {
 public:
  explicit Pointer(int id) : event_{.pointerId = id} {}

  bool overUi() const { return overUi_; }

  void MoveTo(Vec2 position) {
    const bool moved = std::exchange(event_.position, position) != position;
    // Cast even when the pointer rests, since the interface may have moved beneath it.
    Object* hit = EventSystem::Raycast(position);
    overUi_ = hit != nullptr;
    Hover(hit);
    if (moved && dragged_) Drag();
  }

  void Press() {
    event_.pressPosition = event_.position;
    // These two can differ: on a button inside a scroll view the button is pressed and the view is
    // dragged.
    pressed_ = NearestWith<PointerHandler>(hit_);
    dragged_ = NearestWith<DragHandler>(hit_);
    dragging_ = false;
    Send(pressed_, &PointerHandler::OnPointerDown, event_);
  }

  void Release() {
    // Both are emptied before any handler runs, so the pointer no longer counts as pressed while
    // they are called.
    const Handle<Object> pressed = std::exchange(pressed_, nullptr);
    const Handle<Object> dragged = std::exchange(dragged_, nullptr);
    Send(pressed, &PointerHandler::OnPointerUp, event_);
    // A click needs the release to meet the same object as the press.
    if (pressed == NearestWith<PointerHandler>(hit_)) Send(pressed, &PointerHandler::OnPointerClick, event_);
    if (std::exchange(dragging_, false)) Send(dragged, &DragHandler::OnEndDrag, event_);
  }

  void Turn(Vec2 notches) const { Send(NearestWith<DragHandler>(hit_), &DragHandler::OnWheel, notches); }

  void Leave() {
    // Hovering ends first, so the release that follows finds nothing under the pointer and cannot
    // become a click.
    Hover(nullptr);
    Release();
  }

 private:
  void Hover(Object* hit) {
    // If both are null but hovered_ is not empty, the object that was hit has gone, and its
    // remaining ancestors still have to be told that the pointer left.
    if (hit == hit_.get() && (hit || hovered_.empty())) return;
    hit_ = hit;
    std::vector<Handle<Object>> chain;
    for (Object* object = hit; object; object = object->parent()) chain.emplace_back(object);
    const std::vector<Handle<Object>> before = std::exchange(hovered_, chain);
    for (const auto& object : before) {
      // Objects in both chains hear nothing, so moving between two children of a panel does not
      // make the panel flicker.
      if (std::ranges::find(chain, object) == chain.end()) Send(object, &PointerHandler::OnPointerExit, event_);
    }
    for (const auto& object : chain) {
      if (std::ranges::find(before, object) == before.end()) Send(object, &PointerHandler::OnPointerEnter, event_);
    }
  }

  void Drag() {
    if (!dragging_) {
      // At 96 dpi the inches come to 5.76 pixels and the minimum of 10 applies; at 400 dpi the
      // threshold is 24.
      const float threshold = std::max(kLeastDragPixels, Screen::Dpi() * kDragInches);
      if (glm::distance(event_.position, event_.pressPosition) < threshold) return;
      dragging_ = true;
      // When another object takes over the drag, the pressed one is let go here, and with pressed_
      // empty no click follows. A slider, which is both, keeps its press.
      if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, event_);
      Send(dragged_, &DragHandler::OnBeginDrag, event_);
    }
    Send(dragged_, &DragHandler::OnDrag, event_);
  }

  PointerEvent event_;
  Handle<Object> hit_;
  std::vector<Handle<Object>> hovered_;  // the object that was hit, and its ancestors
  Handle<Object> pressed_;
  Handle<Object> dragged_;
  bool dragging_ = false;
  bool overUi_ = false;
};

struct Pointers {
  Pointers() {
    Application::Current().OnPhase(Phase::PointerEvents, [this] {
      FollowFingers();
      FollowMouse();
    });
  }

  void FollowFingers() {
    // Fingers lifted last time are dropped only now. Until then IsPointerOverUi can still answer
    // for them, and FollowMouse still sees a finger and stays out.
    for (const int id : std::exchange(lifted, {})) fingers.erase(id);
    for (const Touch& touch : Input::Touches()) {
      Pointer& finger = fingers.try_emplace(touch.fingerId, touch.fingerId).first->second;
      finger.MoveTo(touch.position);
      if (touch.phase == Touch::Phase::Began) finger.Press();
      if (touch.phase != Touch::Phase::Ended) continue;
      finger.Release();
      finger.Leave();
      lifted.push_back(touch.fingerId);
    }
  }

  // A finger drives the pointer too, which must neither act twice nor go on hovering where the finger left it.
  void FollowMouse() {
    if (!fingers.empty()) {
      if (std::exchange(mouseInUse, false)) mouse.Leave();
      return;
    }
    const bool turned = Input::WheelDelta() != Vec2(0);
    // After a touch, the mouse takes part again only once it moves, turns its wheel or presses its
    // left button.
    if (turned || Input::MouseDelta() != Vec2(0) || Input::ButtonDown(kLeftButton)) mouseInUse = true;
    if (!mouseInUse) return;
    mouse.MoveTo(Input::PointerPosition());
    if (Input::ButtonDown(kLeftButton)) mouse.Press();
    if (Input::ButtonUp(kLeftButton)) mouse.Release();
    if (turned) mouse.Turn(Input::WheelDelta());
  }

  Pointer mouse{kMousePointer};
  bool mouseInUse = Input::MousePresent();
  std::map<int, Pointer> fingers;
  std::vector<int> lifted;
};

}  // namespace

void EventSystem::Start() { Service<Pointers>(); }

bool EventSystem::Exists() { return static_cast<bool>(FindFirst<Canvas>()); }

bool EventSystem::IsPointerOverUi(int pointerId) {
  const auto& pointers = Service<Pointers>();
  if (pointerId == kMousePointer) return pointers.mouseInUse && pointers.mouse.overUi();
  const auto finger = pointers.fingers.find(pointerId);
  return finger != pointers.fingers.end() && finger->second.overUi();
}

Object* EventSystem::Raycast(Vec2 position) {
  const Graphic* top = nullptr;
  int topDepth = 0;
  for (const auto& canvas : FindAll<Canvas>()) {
    // Only a lower depth is skipped, so among canvases of equal depth the last one hit wins.
    if (!canvas->running() || (top && canvas->depth < topDepth)) continue;
    if (const Graphic* hit = canvas->Raycast(position)) {
      top = hit;
      topDepth = canvas->depth;
    }
  }
  return top ? &top->object() : nullptr;
}

}  // namespace engine
