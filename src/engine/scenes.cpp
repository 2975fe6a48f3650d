// Loads and unloads scenes.
#include "engine/scenes.h"

#include <algorithm>
#include <utility>

#include "engine/guard.h"
#include "engine/resources.h"
#include "engine/scene_builder.h"
#include "engine/scene_list.h"
#include "engine/scheduler.h"
#include "engine/template_library.h"

namespace engine {
namespace {

SceneList& List() { return Service<SceneList>(); }

// Goes depth first: a match deep below the first child wins over a later child of `parent` itself.
// An inactive child hides everything below it.
Object* FindActiveBelow(const Object& parent, std::string_view name) {
  for (Object* child : parent.children()) {
    if (!child->activeSelf()) continue;
    if (Object* match = child->name() == name ? child : FindActiveBelow(*child, name)) return match;
  }
  return nullptr;
}

}  // namespace

// This root is not among `scenes`, so no load or unload discards it.
SceneList::SceneList() : survivors(NewRoot("")) {}

std::unique_ptr<Object> SceneList::NewRoot(std::string name) {
  std::unique_ptr<Object> root(new Object(std::move(name)));
  root->sceneRoot_ = true;
  // A root has no parent to take this from, so it is set by hand.
  root->activeInHierarchy_ = true;
  return root;
}

Object& SceneList::RootOf(Object& object) { return object.parent_ ? RootOf(*object.parent_) : object; }

void SceneList::Touch() { ++List().revision; }

std::vector<Object*> SceneList::Roots() const {
  std::vector<Object*> roots;
  roots.reserve(scenes.size() + 1);
  for (const auto& scene : scenes) roots.push_back(scene.get());
  roots.push_back(survivors.get());
  return roots;
}

void SceneList::ServeRequests() {
  // Taking the list out first lets a request add new ones without disturbing the loop; those wait
  // for the next call.
  for (const auto& request : std::exchange(requests, {})) Guarded(nullptr, request);
}

// Builds the new scene completely beside the old ones. If the file, a template or a field is
// wrong, the exception frees the new root and the loaded scenes stay as they were. `scene` must
// live until BindFields, as the builder points into it.
void SceneList::Load(const std::string& name, LoadMode mode) {
  Node scene = Resources::LoadXml("scenes/" + name);
  Service<TemplateLibrary>().Expand(scene.children);
  std::unique_ptr<Object> owner = NewRoot(name);
  Object& root = *owner;
  SceneBuilder builder;
  for (const Node& node : scene.children) builder.Build(node, root);
  builder.BindFields();

  // Nothing can go wrong from here on, so the old scenes may go.
  while (mode == LoadMode::Single && !scenes.empty()) Discard(*scenes.back());
  // The scene is listed before Launch, so code that runs there finds it through Scenes. After a
  // Single load it is the only one and thus Active(); otherwise it goes to the end and the front
  // scene stays active.
  scenes.push_back(std::move(owner));
  builder.Launch(root);
}

// Takes the first of several scenes with that name; an unknown name does nothing.
void SceneList::Unload(const std::string& name) {
  const auto scene = std::ranges::find(scenes, name, &Object::name);
  if (scene != scenes.end()) Discard(**scene);
}

void SceneList::Discard(Object& root) {
  root.Destroy();
  // Looked up by address, since names may repeat, and only after Destroy, so that the position is
  // fresh when it is used.
  const auto scene = std::ranges::find(scenes, &root, &std::unique_ptr<Object>::get);
  // The move leaves a null entry, which Roots and Active would trip over, hence the erase right
  // after.
  Service<Scheduler>().Bury(std::move(*scene));
  scenes.erase(scene);
  Touch();
}

// Scenes go from the last to the first, then what survived them. The survivors' root itself stays,
// so Active() still has an object to answer.
void SceneList::DestroyAll() {
  while (!scenes.empty()) Discard(*scenes.back());
  while (!survivors->children().empty()) survivors->children().back()->Destroy();
}

Object& Template::Instantiate(Object* parent) const {
  SceneBuilder builder;
  Object& holder = parent ? *parent : List().Active();
  // Tells a half-built object from the holder's own children. With 3 children before, 4 after a
  // failure mean that the last is ours to destroy; still 3 mean that Build threw before adopting
  // it, and the last belongs to someone else.
  const std::size_t place = holder.children().size();
  try {
    builder.Build(Service<TemplateLibrary>().ObjectOf(name), holder);
    builder.BindFields();
  } catch (const ContentError&) {
    if (holder.children().size() > place) holder.children().back()->Destroy();
    throw;
  }
  Object& object = *holder.children().back();
  builder.Launch(object);
  return object;
}

void Parse(std::string_view text, Template& value) {
  value.name = text;
  if (value && !Service<TemplateLibrary>().Has(value.name)) {
    throw std::invalid_argument("there is no template '" + value.name + "'");
  }
}

// Only queues the load; ServeRequests does it later, so a failure does not reach the caller. The
// name moves into the request because it must outlive this call.
void Scenes::Load(std::string name, LoadMode mode) {
  List().requests.emplace_back([name = std::move(name), mode] { List().Load(name, mode); });
}

void Scenes::Unload(std::string name) {
  List().requests.emplace_back([name = std::move(name)] { List().Unload(name); });
}

// A load that is still queued does not count.
bool Scenes::IsLoaded(std::string_view name) {
  return std::ranges::any_of(List().scenes, [&](const auto& scene) { return scene->name() == name; });
}

std::string Scenes::ActiveName() { return List().Active().name(); }

std::vector<std::string> Scenes::Shipped() {
  std::vector<std::string> paths = Resources::List("scenes");
  for (std::string& path : paths) path += kExtension;
  return paths;
}

Object& Scenes::CreateObject(std::string name, Object* parent) {
  Object& object = (parent ? *parent : List().Active()).Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
  object.RefreshActive();
  return object;
}

// Searches the scenes in list order and the survivors last; inactive objects are not found.
Object* Scenes::FindObject(std::string_view name) {
  for (const Object* root : List().Roots()) {
    if (Object* match = FindActiveBelow(*root, name)) return match;
  }
  return nullptr;
}

// Unlike FindObject, this includes inactive objects.
std::vector<Object*> Scenes::TopObjects() {
  std::vector<Object*> objects;
  for (const Object* root : List().Roots())
    objects.insert(objects.end(), root->children_.begin(), root->children_.end());
  return objects;
}

void Scenes::KeepAcrossLoads(Object& object) { object.SetParent(List().survivors.get()); }

void Scenes::MoveToActiveScene(Object& object) { object.SetParent(&List().Active()); }

std::uint64_t Scenes::Revision() { return List().revision; }

}  // namespace engine
