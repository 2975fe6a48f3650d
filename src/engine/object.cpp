// The hierarchy of objects: ownership, activity, placement and destruction.
#include "engine/object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/clock.h"
#include "engine/scene_list.h"
#include "engine/scheduler.h"

namespace engine {

// Keeps a tree in which each parent owns its children and components through owned_, while
// children_ and components_ hold plain pointers to them in order. An object changes owner through
// Detach, which unlinks it, followed by Adopt, or by the Scheduler's Bury when it is destroyed.
// Activity is pushed down the tree at once by RefreshActive; world placements are only marked
// stale by Moved and worked out when toWorld is asked.
Object::~Object() = default;

std::string Object::path() const { return parent() ? parent()->path() + "/" + name_ : name_; }

const std::string& Object::sceneName() const { return parent_ ? parent_->sceneName() : name_; }

Object* Object::parent() const { return parent_ && !parent_->sceneRoot_ ? parent_ : nullptr; }

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void Object::RefreshActive() {
  // All flags change before any callback runs, so that each callback sees the final state.
  std::vector<Component*> affected;
  for (Object* object : Subtree()) {
    // Subtree lists parents first, so the parent's flag is already the new one here. Without a
    // parent only a scene root counts as active.
    const bool above = object->parent_ ? object->parent_->activeInHierarchy_ : object->sceneRoot_;
    const bool active = above && object->activeSelf_ && !object->dying_;
    if (active == object->activeInHierarchy_) continue;
    object->activeInHierarchy_ = active;
    affected.insert(affected.end(), object->components_.begin(), object->components_.end());
  }
  SceneList::Touch();
  for (Component* component : affected) {
    // The state is read afresh, since a callback earlier in this loop may have changed it.
    if (!component->object().activeInHierarchy()) component->StopRoutines();
    component->Refresh();
  }
}

void Object::SetParent(Object* parent) {
  if (dying_) return;
  // The check includes the object itself and comes before any change, so a refused move leaves the
  // tree as it was.
  if (parent && parent->IsOrDescendsFrom(*this)) throw std::logic_error("'" + path() + "' cannot hang below itself");
  // The target is settled while the object still hangs in its scene, because Detach clears
  // parent_.
  Object& target = parent ? *parent : SceneList::RootOf(*this);
  target.Adopt(Detach());
  RefreshActive();
}

void Object::SetSiblingIndex(std::size_t index) {
  if (!parent_) return;
  std::vector<Object*>& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts among the other siblings: in A B C, moving A to 1 gives B A C, and moving it
  // to 9 puts it last.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
  SceneList::Touch();
}

Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  std::vector<Object*> queue = children_;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Object* object = queue[i];
    if (object->name_ == first) {
      // A match on the first name whose remaining path fails does not end the search; another
      // object of that name may still lead to the whole path.
      if (Object* match = slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1))) return match;
    }
    queue.insert(queue.end(), object->children_.begin(), object->children_.end());
  }
  return nullptr;
}

bool Object::IsOrDescendsFrom(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsOrDescendsFrom(ancestor));
}

void Object::SetLocalPosition(const Vec3& position) {
  if (std::exchange(position_, position) != position) Moved();
}

void Object::SetLocalScale(const Vec3& scale) {
  if (std::exchange(scale_, scale) != scale) Moved();
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) Moved();
}

void Object::Moved() {
  if (moved_) return;  // then so is everything below
  moved_ = true;
  for (Object* child : children_) child->Moved();
}

const Affine& Object::toWorld() const {
  if (moved_) {
    const Affine local = Affine::Placement(position_, scale_, rotation_);
    // Asking the parent first brings all ancestors up to date, so a current object never hangs
    // below a stale one. The early return in Moved depends on this.
    toWorld_ = parent_ ? parent_->toWorld() * local : local;
    moved_ = false;
  }
  return toWorld_;
}

void Object::SetWorldPosition(Vec2 position) {
  // The position is taken back through the parent's placement: below a parent at (10, 0) with
  // scale 2, world (14, 0) becomes local (2, 0).
  SetLocalPosition({parent_ ? parent_->toWorld().Inverse()(position) : position, position_.z});
}

void Object::Destroy() {
  if (dying_) return;
  // The whole subtree is marked before any component is told, so a nested Destroy or SetParent on
  // one of these objects returns at once.
  for (Object* object : Subtree()) {
    object->dying_ = true;
    object->activeInHierarchy_ = false;
  }
  for (Object* object : Subtree()) {
    // The copy keeps this loop valid if retiring a component changes the object's list.
    for (Component* component : std::vector(object->components_)) component->Retire();
  }
  for (Object* object : Subtree()) {
    for (Component* component : object->components_) component->Expire();
    object->Expire();
  }
  if (parent_) Service<Scheduler>().Bury(Detach());
}

void Object::DestroyAfter(float seconds) {
  Service<Scheduler>().AddRoutine(*this, nullptr, [this, due = Clock::Now() + seconds] {
    if (Clock::Now() >= due) Destroy();
    return Routine::Continue;
  });
}

void Object::Visit(const std::function<void(const Object&)>& visit) const {
  visit(*this);
  for (const Object* child : children_) child->Visit(visit);
}

std::vector<Object*> Object::Subtree() {
  std::vector<Object*> objects;
  Visit([&](const Object& object) { objects.push_back(const_cast<Object*>(&object)); });
  return objects;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  components_.push_back(component.get());
  owned_.push_back(std::move(component));
  return *components_.back();
}

void Object::Launch(Component& component) {
  Service<Scheduler>().Enrol(component);
  SceneList::Touch();
  component.Refresh();
}

Object& Object::Adopt(std::unique_ptr<Entity> child) {
  // The cast is unchecked: `child` must hold an Object, not a component.
  auto& object = static_cast<Object&>(*owned_.emplace_back(std::move(child)));
  object.parent_ = this;
  object.Moved();
  children_.push_back(&object);
  return object;
}

std::unique_ptr<Entity> Object::Detach() {
  SceneList::Touch();
  // This needs parent_, so it comes before the exchange that clears it. The returned pointer is
  // then the sole owner, and dropping it deletes this object.
  std::erase(parent_->children_, this);
  return std::exchange(parent_, nullptr)->Disown(*this);
}

std::unique_ptr<Entity> Object::Disown(const Entity& owned) {
  const auto place = std::ranges::find(owned_, &owned, &std::unique_ptr<Entity>::get);
  std::unique_ptr<Entity> entity = std::move(*place);
  owned_.erase(place);
  return entity;
}

}  // namespace engine
