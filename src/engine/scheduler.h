// The engine's own books on components: who gets which callback, the routines, and what waits to be freed.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/find.h"

namespace engine {

class Scheduler {
 public:
  void Enrol(Component& component);
  void AddIndex(detail::TypeIndex& index);
  void QueueStart(Component& component) { unstarted_.emplace_back(&component); }
  // The routine ends with `owner`, and is stepped from the next frame on. `component` is none for an object's timer.
  void AddRoutine(const Entity& owner, const Component* component, std::function<Routine()> step);
  void StopRoutines(const Component& component);
  void Bury(std::unique_ptr<Entity> entity) { buried_.push_back(std::move(entity)); }

  void RunFixedUpdates() { Run(Component::kFixedUpdate, &Component::FixedUpdate); }
  void RunUpdates() { Run(Component::kUpdate, &Component::Update); }
  void RunLateUpdates() { Run(Component::kLateUpdate, &Component::LateUpdate); }
  void RunAnimators() { Run(Component::kAnimate, &Component::UpdateAnimation); }
  void RunGui() { Run(Component::kGui, &Component::OnGui); }
  void RunStarts();
  void RunRoutines();
  void RaiseFocusChanged(bool focused);
  void RaisePauseChanged(bool paused);
  void RaiseQuit();
  void FreeBuried();

 private:
  struct RunningRoutine {
    Ticket owner;
    const Component* component;
    std::function<Routine()> step;
    std::uint64_t addedInFrame;
  };

  void Run(Component::Callback callback, void (Component::*method)());
  void Broadcast(const std::function<void(Component&)>& call);

  std::vector<Handle<Component>> everyone_;
  std::size_t sweepAt_ = 0;
  std::vector<detail::TypeIndex*> indexes_;
  std::vector<Handle<Component>> unstarted_;
  std::array<std::vector<Handle<Component>>, Component::kCallbackCount> callees_;
  std::deque<RunningRoutine> routines_;  // a deque, since a step may add routines
  std::vector<std::unique_ptr<Entity>> buried_;
};

}  // namespace engine
