// Reads animator files, and lists the properties that they can key.
#include "engine/animator_controller.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/core.h>

#include "engine/required.h"
#include "engine/resources.h"
#include "engine/service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

using Value = glm::vec4;
using Controller = AnimatorController;

// Reads an animator's XML into a controller whose tracks, transitions and conditions hold indices
// and pointers in place of names, so that playing them needs no lookup. Load keeps one controller
// per name for the application and has a ControllerReader build it: a first pass over the file
// declares the parameters and states, and later passes resolve the references to them. A table
// pairs each animated property with functions that read and write it as four floats, the form in
// which curves and blends work. An unknown parameter, state or property ends the load with an
// error.
float& AlphaOf(const Object& object) {
  auto* group = object.Get<CanvasGroup>();
  return group ? group->alpha : Required<Graphic>(object).color.a;
}

// Every property travels as four floats: a point fills x and y and leaves the rest 0, while a
// switch is 0 or 1 in all four. The setters pick out the components that they need.
Value From(Vec2 point) { return {point, 0, 0}; }
Value From(bool on) { return Value(on ? 1.F : 0.F); }
Value From(const Color& color) { return {color.r, color.g, color.b, color.a}; }

template <int Axis>
Value GetAnchored(const Object& object) {
  return Value(Required<UiRect>(object).anchoredPosition()[Axis]);
}

template <int Axis>
void SetAnchored(Object& object, const Value& value) {
  auto& rect = Required<UiRect>(object);
  // The whole position is read first so that the other axis survives; an "x" and a "y" track can
  // then work on one object side by side.
  Vec2 position = rect.anchoredPosition();
  position[Axis] = value.x;
  rect.SetAnchoredPosition(position);
}

// clang-format off
constexpr AnimatedProperty kProperties[] = {
    {"scale", [](const Object& o) { return From(Vec2(o.localScale())); },
              [](Object& o, const Value& v) { o.SetLocalScale({v.x, v.y, 1}); }},
    {"rotation", [](const Object& o) { return Value(o.localRotation()); },
                 [](Object& o, const Value& v) { o.SetLocalRotation(v.x); }},
    {"active", [](const Object& o) { return From(o.activeSelf()); },
               [](Object& o, const Value& v) { o.SetActive(v.x != 0); }, false},
    {"at", [](const Object& o) { return From(Required<UiRect>(o).anchoredPosition()); },
           [](Object& o, const Value& v) { Required<UiRect>(o).SetAnchoredPosition(v); }},
    {"x", GetAnchored<0>, SetAnchored<0>},
    {"y", GetAnchored<1>, SetAnchored<1>},
    {"size", [](const Object& o) { return From(Required<UiRect>(o).sizeDelta()); },
             [](Object& o, const Value& v) { Required<UiRect>(o).SetSizeDelta(v); }},
    {"pivot", [](const Object& o) { return From(Required<UiRect>(o).pivot()); },
              [](Object& o, const Value& v) { Required<UiRect>(o).SetPivot(v); }},
    {"color", [](const Object& o) { return From(Required<Graphic>(o).color); },
              [](Object& o, const Value& v) { Required<Graphic>(o).color = {v.r, v.g, v.b, v.a}; }},
    {"enabled", [](const Object& o) { return From(Required<Graphic>(o).enabled()); },
                [](Object& o, const Value& v) { Required<Graphic>(o).SetEnabled(v.x != 0); }, false},
    {"fill", [](const Object& o) { return Value(Required<Image>(o).fill); },
             [](Object& o, const Value& v) { Required<Image>(o).fill = v.x; }},
    {"alpha", [](const Object& o) { return Value(AlphaOf(o)); },
              [](Object& o, const Value& v) { AlphaOf(o) = v.x; }},
    {"interactable", [](const Object& o) { return From(Required<CanvasGroup>(o).interactable); },
                     [](Object& o, const Value& v) { Required<CanvasGroup>(o).interactable = v.x != 0; }, false},
    {"blocksRaycasts", [](const Object& o) { return From(Required<CanvasGroup>(o).blocksRaycasts); },
                       [](Object& o, const Value& v) { Required<CanvasGroup>(o).blocksRaycasts = v.x != 0; }, false},
};
// clang-format on

void AllowOnly(const Node& node, std::initializer_list<std::string_view> known) {
  for (const auto& [name, value] : node.attributes) {
    if (std::ranges::find(known, name) == known.end()) node.Fail("<" + node.name + "> has no attribute '" + name + "'");
  }
}

// Good for one Read, which moves the finished controller out. States must not be added after the
// declaring pass, since ReadState holds references into that list.
class ControllerReader {
 public:
  // Names come first, so that a file may use them before it declares them.
  Controller Read(std::string_view name) {
    const Node root = Resources::LoadXml("animators/" + std::string(name));
    controller_.name = name;
    for (const Node& node : root.children) Declare(node);
    // An animator with nothing but parameter-driven tracks still needs a state to be in. This
    // nameless one has length 0, so it ends on the first update, and later parameter changes wake
    // it to write the tracks.
    if (controller_.states.empty()) controller_.states.emplace_back();

    // Read before the states, because ReadState copies these into them.
    std::vector<Controller::Transition> fromAnyState;
    for (const Node& node : root.children) {
      if (node.name == "Go") fromAnyState.push_back(ReadTransition(node));
      if (node.name != "Track") continue;
      // No state's time applies out here, so such a track must follow a parameter.
      node.Require("time");
      controller_.tracks.push_back(ReadTrack(node));
    }
    // Declare added the states in file order, so this iterator keeps step with the State nodes.
    auto state = controller_.states.begin();
    for (const Node& node : root.children) {
      if (node.name == "State") ReadState(node, fromAnyState, *state++);
    }
    return std::move(controller_);
  }

 private:
  // A failed lookup knows the wrong name but not where it was written; handing its message to the
  // node's Fail ties it to the element being read.
  template <class Lookup>
  static auto At(const Node& node, const Lookup& lookup) try {
    return lookup();
  } catch (const std::invalid_argument& error) {
    node.Fail(error.what());
  }

  std::size_t StateNamed(const Node& node, std::string_view attribute) const {
    return At(node, [&] { return controller_.StateIndex(node.Require(attribute)); });
  }

  void Declare(const Node& node) {
    if (node.name == "Bool" || node.name == "Float" || node.name == "Trigger") {
      AllowOnly(node, {"name", "value"});
      // Switches are stored as floats too, so value="true" becomes 1. Without a value, a parameter
      // starts at 0.
      const float initial = node.name == "Float" ? node.Get("value", 0.F) : From(node.Get("value", false)).x;
      controller_.parameters.push_back({node.Require("name"), initial, node.name == "Trigger"});
    } else if (node.name == "State") {
      controller_.states.push_back({.name = node.Require("name")});
    } else if (node.name != "Go" && node.name != "Track") {
      node.Fail("an animator has no <" + node.name + ">");
    }
  }

  void ReadState(const Node& node, const std::vector<Controller::Transition>& fromAnyState, Controller::State& state) {
    AllowOnly(node, {"name", "length", "blend", "loop", "next", "onEnd"});
    state.blend = node.Get("blend", 0.F);
    // The tracks below can only lengthen this: with a blend of 0.3, keys up to 0.2 leave it at 0.3
    // and keys up to 1 make it 1.
    state.length = std::max(node.Get("length", 0.F), state.blend);
    state.loop = node.Get("loop", false);
    state.onEnd = node.Get<std::string>("onEnd", "");
    if (node.Find("next")) state.next = StateNamed(node, "next");
    // Copied ahead of the state's own transitions, so these win when both hold. One that leads
    // back here is dropped unless it restarts; otherwise a condition that stays true would
    // re-enter the state on each update and hold it at its start.
    std::ranges::copy_if(fromAnyState, std::back_inserter(state.transitions), [&](const auto& transition) {
      return transition.restart || &controller_.states[transition.to] != &state;
    });
    for (const Node& child : node.children) {
      if (child.name == "Go") {
        state.transitions.push_back(ReadTransition(child));
      } else if (child.name == "Track") {
        const Controller::Track& track = state.tracks.emplace_back(ReadTrack(child));
        // The keys of a track with a clock are parameter values, not seconds, so they say nothing
        // about the length.
        if (!track.clock) state.length = std::max(state.length, track.curve.length());
      } else {
        child.Fail("a state has no <" + child.name + ">");
      }
    }
  }

  Controller::Track ReadTrack(const Node& node) {
    AllowOnly(node, {"object", "property", "keys", "ease", "time"});
    Controller::Track track{.property = FindAnimatedProperty(node.Require("property")),
                            .curve = node.Require<Curve>("keys")};
    if (!track.property) node.Fail("there is no property '" + node.Require("property") + "'");

    // The order must match Curve::Ease, because the position found here is cast to it.
    static constexpr std::array<std::string_view, 5> kEases{"linear", "smooth", "in", "out", "step"};
    const auto ease = std::ranges::find(kEases, node.Get<std::string>("ease", "linear"));
    if (ease == kEases.end()) node.Fail("there is no ease '" + node.Require("ease") + "'");
    // The setter of a switch takes anything but 0 as on, so a linear move from 0 to 1 would turn
    // it on just after the first key. A step avoids the values in between.
    track.ease = track.property->glides ? static_cast<Curve::Ease>(ease - kEases.begin()) : Curve::Ease::Step;

    if (node.Find("time")) track.clock = At(node, [&] { return controller_.ParameterIndex(node.Require("time")); });

    std::vector<std::string>& targets = controller_.targets;
    const auto path = node.Get<std::string>("object", "");
    // Tracks share paths: "Panel", "Panel/Glow" and "Panel" again get targets 0, 1 and 0. A new
    // path gets the index just past the end, which push_back then fills.
    track.target = std::ranges::find(targets, path) - targets.begin();
    if (track.target == targets.size()) targets.push_back(path);
    return track;
  }

  Controller::Transition ReadTransition(const Node& node) const {
    AllowOnly(node, {"to", "when", "restart"});
    Controller::Transition transition{.to = StateNamed(node, "to"), .restart = node.Get("restart", false)};
    for (const std::string& word : node.Require<std::vector<std::string>>("when")) {
      transition.conditions.push_back(At(node, [&] { return ReadCondition(word); }));
    }
    return transition;
  }

  // For "fill<=0.5" the sign is at index 4, the '=' after it makes the test AtMost, and the number
  // is read from index 6. A bare name keeps the default test, Set.
  Controller::Condition ReadCondition(std::string_view text) const {
    using Test = Controller::Condition::Test;
    if (text.starts_with('!')) return {controller_.ParameterIndex(text.substr(1)), Test::Clear};
    const std::size_t sign = text.find_first_of("<>");
    Controller::Condition condition{controller_.ParameterIndex(text.substr(0, sign))};
    if (sign == std::string_view::npos) return condition;
    const bool orEqual = text.substr(sign + 1).starts_with('=');
    condition.test =
        text[sign] == '<' ? (orEqual ? Test::AtMost : Test::Less) : (orEqual ? Test::AtLeast : Test::Greater);
    Parse(text.substr(sign + (orEqual ? 2 : 1)), condition.threshold);
    return condition;
  }

  Controller controller_;
};

// Held as a service, so the cache goes with the application; an animator's own shared_ptr still
// keeps its controller alive.
struct LoadedControllers {
  std::map<std::string, std::shared_ptr<const Controller>, std::less<>> byName;
};

template <class Named>
std::size_t IndexByName(const std::vector<Named>& all, std::string_view name, std::string_view animator,
                        std::string_view kind) {
  // When several entries share a name, the first one is found.
  const auto found = std::ranges::find(all, name, &Named::name);
  if (found == all.end())
    throw std::invalid_argument(fmt::format("the animator '{}' has no {} '{}'", animator, kind, name));
  return found - all.begin();
}

}  // namespace

// The result points into a constant table, so tracks may keep it for good.
const AnimatedProperty* FindAnimatedProperty(std::string_view name) {
  const auto* found = std::ranges::find(kProperties, name, &AnimatedProperty::name);
  return found == std::end(kProperties) ? nullptr : found;
}

bool AnimatorController::Condition::Holds(float value) const {
  switch (test) {
    case Test::Set:
      return value != 0;
    case Test::Clear:
      return value == 0;
    case Test::Less:
      return value < threshold;
    case Test::AtMost:
      return value <= threshold;
    case Test::Greater:
      return value > threshold;
    case Test::AtLeast:
      return value >= threshold;
  }
  return false;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
  // If Read throws, the entry stays empty, and the next Load of that name reads the file again.
  auto& controller = Service<LoadedControllers>().byName[std::string(name)];
  if (!controller) controller = std::make_shared<const Controller>(ControllerReader().Read(name));
  return controller;
}

std::size_t AnimatorController::ParameterIndex(std::string_view parameter) const {
  return IndexByName(parameters, parameter, name, "parameter");
}

std::size_t AnimatorController::StateIndex(std::string_view state) const {
  return IndexByName(states, state, name, "state");
}

}  // namespace engine
