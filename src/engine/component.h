// A piece of behaviour on an object, and the callbacks through which the engine drives it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/handle.h"

namespace engine {

class Binder;
class Object;

// What a routine answers after each of its steps.
enum class Routine { Continue, Done };

class Component : public Entity {
 public:
  // Lists the component's scene fields and handlers (binder.h). An override calls its base class's Bind first.
  // It is also run to look a handler up, so it does nothing else.
  virtual void Bind(Binder&) {}

  Object& object() const { return *object_; }
  // The name that scenes know the component by; empty for one added by code.
  std::string_view typeName() const { return typeName_; }

  // A component that is switched off gets no per-frame callbacks. In a scene: enabled="false".
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, created, and on an object that is active in the hierarchy.
  bool running() const { return running_; }
  // Removes this component alone; object().Destroy() removes its whole object.
  void Destroy();

  // Routines take one step a frame, after the updates. They end when the object is deactivated or destroyed.
  // StartRoutine takes the first step at once, and the next one in the next frame.
  void StartRoutine(std::function<Routine()> step);
  void After(float seconds, std::function<void()> action);
  void AfterFrames(int frames, std::function<void()> action);
  void StopRoutines();

 protected:
  // Once, when the object is first active in the hierarchy. Every reference of its scene is bound by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first per-frame callback.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only for a component that was created. Handles to it are still good.
  virtual void OnDestroy() {}

  // These reach every created component on an active object.
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class Scheduler;
  friend class SceneBuilder;

  enum Callback : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kAnimate, kGui, kCallbackCount };

  // The per-frame callbacks, each run in the order in which the components started. They are private because a
  // component that leaves one alone is taken off that list by the default, which therefore must not be called from an
  // override.
  virtual void FixedUpdate() { Ignore(kFixedUpdate); }
  virtual void Update() { Ignore(kUpdate); }
  virtual void LateUpdate() { Ignore(kLateUpdate); }
  virtual void UpdateAnimation() { Ignore(kAnimate); }
  virtual void OnGui() { Ignore(kGui); }

  void Ignore(Callback callback) { ignored_ |= 1 << callback; }
  // Raises whichever of OnCreate, OnEnable and OnDisable the present state calls for.
  void Refresh();
  void Retire();

  Object* object_ = nullptr;
  std::string_view typeName_;
  std::uint8_t ignored_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool dying_ = false;
};

}  // namespace engine
