// How a component lists its scene fields and handlers, once, in its Bind:
//
//   void Bind(engine::Binder& bind) override {
//     bind.Field("speed", speed);                  // speed="2.5": anything with a Parse (node.h), textures, templates
//     bind.Field("label", label);                  // label="Row/Label": a Handle to an object, component or interface
//     bind.Field("onClick", onClick);              // onClick="Menu.OnPlay; Audio.Play(click)": an Event
//     bind.Choice("side", side, {"left", "right"});
//     bind.List("Subtitle", subtitles);            // child elements, each read by the row type's own Bind
//     bind.Handler("OnPlay", this, &Menu::OnPlay);
//   }
//
// A reference is an object's name, or names joined by "/". The nearest match wins: the component's own object, what
// lies below it, then what lies below each ancestor in turn, then the other loaded scenes. "." is the own object and
// ".." its parent; an empty text is no reference. A vector takes several, separated by spaces. A handler is written
// "Object.Handler", or "Handler" for the own object; it receives the event's value, or the one given in brackets.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/event.h"
#include "engine/node.h"
#include "engine/object.h"

namespace engine {

// What an event hands to a handler that a scene bound to it.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

struct BoundHandler {
  Component* owner = nullptr;
  std::function<void(const Argument&)> call;
};

// Looks up a handler as a scene would write it on `from`. Throws std::invalid_argument when there is none.
BoundHandler FindHandler(Object& from, std::string_view written);
// Likewise for a reference.
Object& FindReference(Object& from, std::string_view written);

class Binder {
 public:
  // Reads the fields of `node`, with references seen from `from`.
  Binder(const Node& node, Object& from);

  template <class T>
  void Field(std::string_view name, T& value) {
    Take(name, [&](std::string_view text) { Read(text, value); });
  }

  // The names stand for the enumerators 0, 1, 2 ...
  template <class Enum>
  void Choice(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
    Take(name, [&](std::string_view text) { value = static_cast<Enum>(IndexOf(text, names)); });
  }

  template <class Row>
  void List(std::string_view element, std::vector<Row>& rows) {
    Children(element, [&](Binder& row) { rows.emplace_back().Bind(row); });
  }

  template <class Self, class Owner, class Result, class... Parameter>
  void Handler(std::string_view name, Self* self, Result (Owner::*handler)(Parameter...)) {
    static_assert(sizeof...(Parameter) <= 1, "a handler takes at most one value");
    if (name != wantedHandler_) return;
    handler_ = [self, handler]([[maybe_unused]] const Argument& argument) {
      (self->*handler)(As<std::decay_t<Parameter>>(argument)...);
    };
  }

  // For a field with a form of its own: `read` gets the text if the attribute is there, and may throw
  // std::invalid_argument.
  void Take(std::string_view name, const std::function<void(std::string_view)>& read);
  void Children(std::string_view element, const std::function<void(Binder&)>& read);
  // Throws for an attribute or child element that nobody asked for.
  void RejectUnknown() const;
  void RejectUnknownFields() const;

 private:
  friend BoundHandler FindHandler(Object& from, std::string_view written);
  explicit Binder(std::string_view wantedHandler) : wantedHandler_(wantedHandler) {}

  static int IndexOf(std::string_view text, std::initializer_list<std::string_view> names);
  [[noreturn]] static void Reject(std::string_view text, std::string_view problem);

  template <class T>
  static T As(const Argument& argument) {
    if (const T* value = std::get_if<T>(&argument)) return *value;
    const std::string* text = std::get_if<std::string>(&argument);
    if (!text) Reject("the event's value", "is not what its handler takes");
    T value{};
    Parse(*text, value);
    return value;
  }

  template <class T>
  void Read(std::string_view text, T& value) {
    Parse(text, value);
  }

  template <class T>
  void Read(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (std::string_view word : SplitWords(text)) Read(word, values.emplace_back());
  }

  template <class T>
  void Read(std::string_view text, Handle<T>& handle) {
    handle = nullptr;
    if (text.empty()) return;
    Object& object = FindReference(*from_, text);
    if constexpr (std::is_same_v<T, Object>) {
      handle = &object;
    } else {
      T* match = object.Get<T>();
      if (!match) Reject(text, "has no component of the kind that this field needs");
      handle = Handle<T>(match, dynamic_cast<Component*>(match)->ticket());
    }
  }

  template <class... Value>
  void Read(std::string_view text, Event<Value...>& event) {
    for (BoundHandler& handler : FindHandlers(text)) {
      event.Connect(*handler.owner, [call = std::move(handler.call)](Value... value) { call(Argument(value...)); });
    }
  }

  std::vector<BoundHandler> FindHandlers(std::string_view text) const;

  const Node* node_ = nullptr;
  Object* from_ = nullptr;
  std::vector<bool> attributeTaken_;
  std::vector<bool> childTaken_;
  std::string_view wantedHandler_;
  std::function<void(const Argument&)> handler_;
};

}  // namespace engine
