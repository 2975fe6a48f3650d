// Runs the components' callbacks and keeps the indexes by type.
#include "engine/scheduler.h"

#include <utility>

#include "engine/clock.h"
#include "engine/guard.h"

namespace engine {
namespace {

// Lists drop their dead whenever they have doubled, which costs a constant time for each entry.
constexpr std::size_t NextSweep(std::size_t living) { return 2 * living + 64; }

}  // namespace

detail::TypeIndex::TypeIndex(Cast cast) : cast_(cast) { Service<Scheduler>().AddIndex(*this); }

void detail::TypeIndex::Offer(Component& component) {
  void* match = cast_(&component);
  if (!match) return;
  if (entries_.size() >= sweepAt_) sweepAt_ = NextSweep(Living().size());
  entries_.push_back({component.ticket(), &component, match});
}

const std::vector<detail::TypeIndex::Entry>& detail::TypeIndex::Living() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.ticket.valid(); });
  return entries_;
}

void Scheduler::Enrol(Component& component) {
  if (everyone_.size() >= sweepAt_) {
    std::erase(everyone_, nullptr);
    sweepAt_ = NextSweep(everyone_.size());
  }
  everyone_.emplace_back(&component);
  for (detail::TypeIndex* index : indexes_) index->Offer(component);
}

void Scheduler::AddIndex(detail::TypeIndex& index) {
  indexes_.push_back(&index);
  for (const Handle<Component>& component : everyone_) {
    if (component) index.Offer(*component);
  }
}

void Scheduler::RunStarts() {
  while (!unstarted_.empty()) {
    for (const Handle<Component>& handle : std::exchange(unstarted_, {})) {
      Component* component = handle.get();
      if (!component || !component->running_ || component->started_) continue;
      component->started_ = true;
      for (auto& callees : callees_) callees.push_back(handle);
      Guarded(component, [&] { component->Start(); });
    }
  }
}

void Scheduler::Run(Component::Callback callback, void (Component::*method)()) {
  RunStarts();
  // Only RunStarts adds to the list, so it holds still while the callbacks run.
  std::erase_if(callees_[callback], [&](const Handle<Component>& handle) {
    Component* component = handle.get();
    if (!component) return true;
    if (component->running_) Guarded(component, [&] { (component->*method)(); });
    return (component->ignored_ & (1 << callback)) != 0;
  });
}

void Scheduler::AddRoutine(const Entity& owner, const Component* component, std::function<Routine()> step) {
  routines_.push_back({owner.ticket(), component, std::move(step), Clock::Frame()});
}

void Scheduler::StopRoutines(const Component& component) {
  for (RunningRoutine& routine : routines_) {
    if (routine.component == &component) routine.owner = {};
  }
}

void Scheduler::RunRoutines() {
  for (std::size_t i = 0; i < routines_.size(); ++i) {  // NOLINT(modernize-loop-convert): the list may grow
    RunningRoutine& routine = routines_[i];
    if (!routine.owner.valid() || routine.addedInFrame == Clock::Frame()) continue;
    Routine outcome = Routine::Done;
    Guarded(routine.component, [&] { outcome = routine.step(); });
    if (outcome == Routine::Done) routine.owner = {};
  }
  std::erase_if(routines_, [](const RunningRoutine& routine) { return !routine.owner.valid(); });
}

void Scheduler::Broadcast(const std::function<void(Component&)>& call) {
  for (const Handle<Component>& handle : std::vector(everyone_)) {
    Component* component = handle.get();
    if (component && component->created_ && component->object().activeInHierarchy()) {
      Guarded(component, [&] { call(*component); });
    }
  }
}

void Scheduler::RaiseFocusChanged(bool focused) {
  Broadcast([&](Component& component) { component.OnFocusChanged(focused); });
}

void Scheduler::RaisePauseChanged(bool paused) {
  Broadcast([&](Component& component) { component.OnPauseChanged(paused); });
}

void Scheduler::RaiseQuit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

void Scheduler::FreeBuried() {
  while (!buried_.empty()) std::exchange(buried_, {});
}

}  // namespace engine
