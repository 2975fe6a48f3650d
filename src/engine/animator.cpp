// Runs an animator's state machine and writes its tracks to the objects.
#include "engine/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "engine/animator_controller.h"
#include "engine/binder.h"
#include "engine/clock.h"

namespace engine {

// Plays a shared, read-only controller: the present state, its time and the parameter values live
// in the Playback, while the tracks and transitions belong to the controller. OnCreate resolves
// the controller's paths to objects and shows the first state, so the controller must be loaded by
// then. An update takes at most one transition, advances the time, writes the tracks and then
// handles the state's end. Once a state has ended, updates rest until something sets `stale`.
struct Animator::Playback {
  using Track = AnimatorController::Track;

  const AnimatorController::State& state() const { return controller->states[stateIndex]; }

  // The glide starts from what the objects show now, so the values are captured before the new
  // state writes anything. Before OnCreate there are no targets to read, and the state starts
  // without a glide.
  void Enter(std::size_t index) {
    stateIndex = index;
    time = 0;
    ended = false;
    stale = true;
    blendFrom.clear();
    if (state().blend <= 0 || targets.empty()) return;
    for (const Track& track : state().tracks) {
      const Object* target = targets[track.target].get();
      // A destroyed target still adds an entry, because Apply pairs `blendFrom` with the state's
      // tracks by index.
      blendFrom.push_back(target ? track.property->get(*target) : glm::vec4(0));
    }
  }

  // The first transition whose conditions all hold wins, and only the triggers it names are used
  // up.
  bool TakeTransition() {
    for (const auto& transition : state().transitions) {
      const auto holds = [&](const auto& condition) { return condition.Holds(values[condition.parameter]); };
      if (!std::ranges::all_of(transition.conditions, holds)) continue;
      for (const auto& condition : transition.conditions) {
        if (controller->parameters[condition.parameter].trigger) values[condition.parameter] = 0;
      }
      Enter(transition.to);
      return true;
    }
    return false;
  }

  glm::vec4 Sample(const Track& track) const {
    const float length = state().length;
    // A looping state of length 2 at time 5.5 samples its curves at 1.5. Length 0 is kept out
    // because fmod by zero gives NaN.
    const float stateTime = state().loop && length > 0 ? std::fmod(time, length) : time;
    return track.curve.Sample(track.clock ? values[*track.clock] : stateTime, track.ease);
  }

  void Write(const Track& track, const glm::vec4& value) const {
    if (Object* target = targets[track.target].get()) track.property->set(*target, value);
  }

  void Apply() {
    stale = false;
    // These go first, so a state that keys the same property has the last word.
    for (const Track& track : controller->tracks) Write(track, Sample(track));
    const auto& current = state();
    const bool blending = !blendFrom.empty() && time < current.blend;
    // With a blend of 0.2, time 0.05 is a quarter of the way, and smoothstep gives the new value a
    // weight of 0.15625.
    const float weight = blending ? glm::smoothstep(0.F, current.blend, time) : 1;
    for (std::size_t i = 0; i < current.tracks.size(); ++i) {
      const Track& track = current.tracks[i];
      const glm::vec4 value = Sample(track);
      Write(track, blending && track.property->glides ? glm::mix(blendFrom.at(i), value, weight) : value);
    }
  }

  std::shared_ptr<const AnimatorController> controller;
  std::vector<float> values;
  std::vector<Handle<Object>> targets;  // empty until the animator is created
  std::vector<glm::vec4> blendFrom;
  std::size_t stateIndex = 0;
  float time = 0;
  bool ended = false;
  bool stale = true;  // the objects do not show the present time and parameters yet
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Bind(Binder& bind) {
  bind.Take("controller", [this](std::string_view name) { Load(name); });
  bind.Handler("SetTrigger", this, &Animator::SetTriggerFromScene);
  bind.Handler("Play", this, &Animator::PlayFromScene);
}

void Animator::Load(std::string_view controller) {
  playback_ = std::make_unique<Playback>(Playback{.controller = AnimatorController::Load(controller)});
  for (const auto& parameter : playback_->controller->parameters) playback_->values.push_back(parameter.initial);
}

Animator::Playback& Animator::playback() const {
  if (!playback_) throw std::invalid_argument("the animator of " + object().path() + " has no controller");
  return *playback_;
}

void Animator::SetFloat(std::string_view name, float value) {
  Playback& play = playback();
  float& parameter = play.values[play.controller->ParameterIndex(name)];
  // An equal value changes nothing, so setting a parameter every frame does not keep an ended
  // state awake.
  if (std::exchange(parameter, value) != value) play.stale = true;
}

float Animator::GetFloat(std::string_view name) const {
  return playback().values[playback().controller->ParameterIndex(name)];
}

const std::string& Animator::stateName() const { return playback().state().name; }

bool Animator::HasState(std::string_view name) const {
  return std::ranges::any_of(playback().controller->states, [&](const auto& state) { return state.name == name; });
}

void Animator::Play(std::string_view state) { playback().Enter(playback().controller->StateIndex(state)); }

void Animator::OnCreate() {
  try {
    Playback& play = playback();
    // Filled in the controller's order, since a track's `target` indexes both lists.
    for (const std::string& path : play.controller->targets) {
      play.targets.emplace_back(path.empty() ? &object() : object().Find(path));
      if (!play.targets.back()) {
        throw ContentError("animators/" + play.controller->name + ".xml: no object '" + path + "' below " +
                           object().path());
      }
    }
    play.Apply();
  } catch (...) {
    SetEnabled(false);  // one message is enough
    throw;
  }
}

void Animator::UpdateAnimation() {
  Playback& play = playback();
  if (play.ended && !play.stale) return;

  play.TakeTransition();
  play.time += Clock::Delta();
  play.Apply();

  const auto& state = play.state();
  if (play.ended || state.loop || play.time < state.length) return;
  play.ended = true;
  play.stale = true;  // a condition may already hold
  if (state.next) play.Enter(*state.next);
  // `state` still refers to the state that ended, so its handler is the one called even after
  // Enter has moved on. The call comes last because a handler may destroy this object.
  if (!state.onEnd.empty()) FindHandler(object(), state.onEnd).call({});
}

}  // namespace engine
