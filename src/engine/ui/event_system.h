// Tells interface objects what the mouse and each finger do to them. It runs before the frame's updates.
#pragma once

#include "engine/geometry.h"

namespace engine {

class Object;

inline constexpr int kMousePointer = -1;

struct PointerEvent {
  int pointerId = kMousePointer;  // or a finger id
  Vec2 position{0};               // screen pixels, y up
  Vec2 pressPosition{0};
};

// For a component; it is called only while running. Enter and exit reach the object that was hit and all its
// ancestors. The others reach the nearest of those that has a handler.
class PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the object that was pressed, and not taken over by another object's drag meanwhile.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

// A press that moves a few pixels becomes a drag of the nearest object, from the one hit upwards, that has a handler.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(Vec2 /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

class EventSystem {
 public:
  // Whether there is an interface at all: a running canvas.
  static bool Exists();
  // A lifted finger counts for the frame in which it is still listed. After a touch, the mouse is nowhere until it is
  // used again.
  static bool IsPointerOverUi(int pointerId = kMousePointer);
  // The object of the topmost graphic that takes the pointer at a screen position.
  static Object* Raycast(Vec2 position);

 private:
  friend class Canvas;
  static void Start();
};

}  // namespace engine
