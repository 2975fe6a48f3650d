// Clones templates under one parent: the object whose local space is the game's design space.
#pragma once

#include "engine/component.h"
#include "engine/scenes.h"

namespace media {

class Instantiator final : public engine::Component {
 public:
  void Bind(engine::Binder& bind) override;

  // The Target of the instantiator created last; none before that.
  static engine::Handle<engine::Object> InstantiateParent();
  static engine::Object& _Instantiate(const engine::Template& source);

  // The clone's component of that type. Throws ContentError when the template has none.
  template <class T>
  static T& Clone(const engine::Template& source) {
    engine::Object& clone = _Instantiate(source);
    T* component = clone.Get<T>();
    if (!component) Reject(clone, source);
    return *component;
  }

  engine::Handle<engine::Object> Target;

 private:
  void OnCreate() override;
  [[noreturn]] static void Reject(engine::Object& clone, const engine::Template& source);
};

}  // namespace media
