// A component's life: creation, switching on and off, routines and destruction.
#include "engine/component.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/guard.h"
#include "engine/scene_list.h"
#include "engine/scheduler.h"

namespace engine {

// Turns changes of state into callbacks. SetEnabled and Retire set a flag and leave it to Refresh
// to compare the wanted state with running_, while Destroy retires the component before giving it
// up to the scheduler. Routines take their first step here and then pass to the scheduler.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (created_) Refresh();
}

void Component::Refresh() {
  if (!created_ && !dying_ && object_->activeInHierarchy()) {
    created_ = true;
    Guarded(this, [this] { OnCreate(); });
  }
  const bool run = enabled_ && !dying_ && object_->activeInHierarchy();
  if (run == running_) return;
  // Set before the callback, so that a SetEnabled call from inside OnEnable compares against the
  // new state.
  running_ = run;
  SceneList::Touch();
  if (run && !started_) Service<Scheduler>().QueueStart(*this);
  Guarded(this, [&] { run ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (dying_) return;
  dying_ = true;
  // With dying_ set this can only switch off, so OnDisable comes before OnDestroy.
  Refresh();
  if (created_) Guarded(this, [this] { OnDestroy(); });
}

void Component::Destroy() {
  if (dying_) return;
  Retire();
  Expire();
  std::erase(object_->components_, this);
  Service<Scheduler>().Bury(object_->Disown(*this));
  SceneList::Touch();
}

void Component::StartRoutine(std::function<Routine()> step) {
  if (step() == Routine::Done || !object_->activeInHierarchy()) return;
  Service<Scheduler>().AddRoutine(*this, this, std::move(step));
}

void Component::After(float seconds, std::function<void()> action) {
  StartRoutine([due = Clock::Now() + seconds, frame = Clock::Frame(), action = std::move(action)] {
    if (Clock::Frame() == frame || Clock::Now() < due) return Routine::Continue;
    action();
    return Routine::Done;
  });
}

void Component::AfterFrames(int frames, std::function<void()> action) {
  StartRoutine([left = frames, action = std::move(action)]() mutable {
    // The immediate first step counts too: 2 runs the action two frames later, and 0 runs it at
    // once.
    if (left-- > 0) return Routine::Continue;
    action();
    return Routine::Done;
  });
}

void Component::StopRoutines() { Service<Scheduler>().StopRoutines(*this); }

}  // namespace engine
