// An animator's state machine, as read from its file (animator.h describes the XML).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/curve.h"
#include "engine/node.h"

namespace engine {

class Object;

// Something of an object that a track can key. Both throw when the object lacks the component that holds it.
struct AnimatedProperty {
  std::string_view name;
  glm::vec4 (*get)(const Object&);
  void (*set)(Object&, const glm::vec4&);
  bool glides = true;  // a switch does not
};

// None when there is no property of that name.
const AnimatedProperty* FindAnimatedProperty(std::string_view name);

struct AnimatorController {
  struct Parameter {
    std::string name;
    float initial = 0;
    bool trigger = false;
  };

  struct Condition {
    enum class Test { Set, Clear, Less, AtMost, Greater, AtLeast };
    std::size_t parameter = 0;
    Test test = Test::Set;
    float threshold = 0;

    bool Holds(float value) const;
  };

  struct Transition {
    std::size_t to = 0;
    std::vector<Condition> conditions;
    bool restart = false;
  };

  struct Track {
    std::size_t target = 0;  // in `targets`
    const AnimatedProperty* property = nullptr;
    Curve curve;
    Curve::Ease ease = Curve::Ease::Linear;
    std::optional<std::size_t> clock;  // the parameter that it follows in place of the state's time
  };

  struct State {
    std::string name;
    float length = 0;
    float blend = 0;
    bool loop = false;
    std::optional<std::size_t> next;
    std::string onEnd;
    std::vector<Track> tracks;
    std::vector<Transition> transitions;  // those from any state come first
  };

  // Read once for each application. Throws ContentError.
  static std::shared_ptr<const AnimatorController> Load(std::string_view name);

  // These throw std::invalid_argument for an unknown name.
  std::size_t ParameterIndex(std::string_view parameter) const;
  std::size_t StateIndex(std::string_view state) const;

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<State> states;         // at least one
  std::vector<Track> tracks;         // outside the states
  std::vector<std::string> targets;  // paths below the animator's object; empty for that object
};

}  // namespace engine
