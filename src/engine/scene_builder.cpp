// Makes objects and components from XML.
#include "engine/scene_builder.h"

#include "engine/application.h"
#include "engine/binder.h"
#include "engine/scheduler.h"

namespace engine {

// The object joins its parent before its fields are read, so a ContentError leaves it there half
// built. Template::Instantiate then removes it; SceneList::Load drops the whole root.
void SceneBuilder::Build(const Node& node, Object& parent) {
  if (node.name != "Object") node.Fail("<" + node.name + "> must stand inside an <Object>");
  Object& object = parent.Adopt(std::unique_ptr<Object>(new Object("")));
  Binder bind(node, object);
  bind.Field("name", object.name_);
  bind.Field("active", object.activeSelf_);
  bind.Field("position", object.position_);
  bind.Field("scale", object.scale_);
  bind.Field("rotation", object.rotation_);
  bind.RejectUnknownFields();

  // An object's components come before its children's, wherever they are written.
  for (const Node& child : node.children) {
    if (child.name != "Object") BuildComponent(child, object);
  }
  for (const Node& child : node.children) {
    if (child.name == "Object") Build(child, object);
  }
}

void SceneBuilder::BuildComponent(const Node& node, Object& object) {
  const Registry::Types& types = Application::Current().registry().types();
  const auto type = types.find(node.name);
  if (type == types.end()) node.Fail("there is no component <" + node.name + ">");
  Component& component = object.Attach(type->second());
  component.typeName_ = type->first;
  // Both are only pointed to. The order of the parts is the order in which BindFields binds and
  // Launch enrols.
  parts_.push_back({&component, &node});
}

// Call it once after the last Build: a scene has one Build for each top object, and a field may
// refer to an object built later.
void SceneBuilder::BindFields() {
  for (const auto& [component, node] : parts_) {
    Binder bind(*node, component->object());
    bind.Field("enabled", component->enabled_);
    component->Bind(bind);
    bind.RejectUnknown();
  }
}

// Enrols every component before RefreshActive is called, once, on the top object.
void SceneBuilder::Launch(Object& top) {
  for (const Part& part : parts_) Service<Scheduler>().Enrol(*part.component);
  top.RefreshActive();
}

}  // namespace engine
