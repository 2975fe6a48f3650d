// Clones templates under one parent: the object whose local space is the game's design space.
#include "media/instantiator.h"

#include "engine/binder.h"
#include "engine/service.h"

namespace media {
namespace {

struct Published {
  engine::Handle<engine::Object> parent;
};

}  // namespace

void Instantiator::Bind(engine::Binder& bind) { bind.Field("Target", Target); }

void Instantiator::OnCreate() { engine::Service<Published>().parent = Target; }

engine::Handle<engine::Object> Instantiator::InstantiateParent() { return engine::Service<Published>().parent; }

engine::Object& Instantiator::_Instantiate(const engine::Template& source) {
  return source.Instantiate(InstantiateParent().get());
}

void Instantiator::Reject(engine::Object& clone, const engine::Template& source) {
  clone.Destroy();
  throw engine::ContentError("The template '" + source.name + "' lacks a component that its use needs");
}

}  // namespace media
