// A state machine that animates its object and what lies below it: <Animator controller="dialog"/> runs the resource
// "animators/dialog":
//
//   <Animator>
//     <Bool name="visible" value="true"/> <Float name="fill"/> <Trigger name="Close"/>
//     <State name="Opening" next="Open">                        the first state is entered first; `next` follows its
//     end
//       <Track object="Panel" property="scale" keys="0: 0.9; 0.2: 1" ease="out"/>
//     </State>
//     <State name="Open" loop="true" blend="0.1">               blend: seconds to glide from the present values
//       <Track object="Panel/Glow" property="alpha" keys="0: 0; 1: 1; 2: 0" ease="smooth"/>
//       <Go to="Closing" when="!visible fill&lt;0.5"/>          all must hold: name, !name, or < <= > >= a number
//     </State>
//     <State name="Closing" onEnd="DestroySelf">                a handler, written as in a scene
//       <Track property="alpha" keys="0: 1; 0.2: 0"/>
//     </State>
//     <Go to="Closing" when="Close"/>                           from any other state; restart="true": from that one too
//     <Track object="Meter" property="fill" time="fill" keys="0: 0; 1: 1"/>      outside a state: follows a parameter
//   </Animator>
//
// A state lasts until its last key, or for its `length` or `blend` if that is longer. A trigger stays set until a Go
// uses it. A track's object lies below the animator's own (the default); its keys are a Curve, its ease linear, smooth,
// in, out or step. A property that the present state does not key keeps its value. The properties:
//   scale, rotation, active                   of the object
//   at, x, y, size, pivot                     of its Rect
//   color, enabled; fill                      of its Image or Label; of its Image
//   alpha                                     of its CanvasGroup, or else of its Image or Label
//   interactable, blocksRaycasts              of its CanvasGroup
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {

class Animator final : public Component {
 public:
  Animator();
  ~Animator() override;
  // Handlers: SetTrigger(name), Play(state).
  void Bind(Binder& bind) override;

  // A parameter or state that the controller lacks throws std::invalid_argument.
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }

  const std::string& stateName() const;
  bool HasState(std::string_view name) const;
  // Enters the state at once.
  void Play(std::string_view state);

 private:
  struct Playback;

  void OnCreate() override;
  void UpdateAnimation() override;
  void Load(std::string_view controller);
  Playback& playback() const;
  void SetTriggerFromScene(const std::string& name) { SetTrigger(name); }
  void PlayFromScene(const std::string& state) { Play(state); }

  std::unique_ptr<Playback> playback_;
};

}  // namespace engine
