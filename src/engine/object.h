// A node of a scene: a name, a place in the hierarchy and in the plane, and the components that it carries.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace engine {

// Objects are made by scenes and templates (scenes.h) and owned by their parent. A plain pointer to an object or a
// component is good until the end of the frame; whoever keeps one longer keeps a Handle.
class Object final : public Entity {
 public:
  ~Object() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "Canvas/Bar/HintButton", for messages.
  std::string path() const;
  const std::string& sceneName() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // None for an object at the top of its scene.
  Object* parent() const;
  // In order. Copy the list before a loop that adds, moves or destroys children.
  const std::vector<Object*>& children() const { return children_; }
  // Keeps the local placement and makes this the last child; none means the top of the object's scene.
  void SetParent(Object* parent);
  void SetSiblingIndex(std::size_t index);
  // The nearest descendant of that name, active or not; "Row/Label" looks for each name below the one before.
  Object* Find(std::string_view path) const;
  bool IsOrDescendsFrom(const Object& ancestor) const;

  // The placement in the parent. The z values are kept for whoever sets them; drawing goes by order, not depth.
  const Vec3& localPosition() const { return position_; }
  const Vec3& localScale() const { return scale_; }
  float localRotation() const { return rotation_; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalScale(const Vec3& scale);
  void SetLocalRotation(float degrees);
  // From the object's own coordinates to the world's.
  const Affine& toWorld() const;
  Vec2 worldPosition() const { return toWorld().origin; }
  void SetWorldPosition(Vec2 position);

  const std::vector<Component*>& components() const { return components_; }
  // T may be an interface. These find components whether they are enabled or not.
  template <class T>
  T* Get() const {
    for (Component* component : components_) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  // On this object or the nearest ancestor.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent() ? own : parent()->GetInParents<T>();
  }
  // On this object or a descendant, active or not, depth first.
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (auto child = children_.begin(); !match && child != children_.end(); ++child)
      match = (*child)->GetInChildren<T>();
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> matches;
    Visit([&](const Object& object) {
      for (Component* component : object.components_) {
        if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
      }
    });
    return matches;
  }
  // The new component is created at once if the object is active.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    Component& component = Attach(std::make_unique<T>(std::forward<Args>(args)...));
    Launch(component);
    return static_cast<T&>(component);
  }

  // Takes effect at once, for the descendants too; the memory is freed at the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);

 private:
  friend class Component;
  friend class Scenes;
  friend class SceneBuilder;
  friend struct SceneList;

  explicit Object(std::string name) : name_(std::move(name)) {}

  void Visit(const std::function<void(const Object&)>& visit) const;
  Component& Attach(std::unique_ptr<Component> component);
  static void Launch(Component& component);
  Object& Adopt(std::unique_ptr<Entity> child);
  std::unique_ptr<Entity> Detach();
  std::unique_ptr<Entity> Disown(const Entity& owned);
  // This object and all below it, parents first.
  std::vector<Object*> Subtree();
  void RefreshActive();
  void Moved();

  std::string name_;
  Object* parent_ = nullptr;  // the top objects of a scene hang under a hidden root that bears its name
  std::vector<Object*> children_;
  std::vector<Component*> components_;
  std::vector<std::unique_ptr<Entity>> owned_;  // the children and components above
  Vec3 position_{0};
  Vec3 scale_{1};
  float rotation_ = 0;
  mutable Affine toWorld_;
  mutable bool moved_ = true;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool sceneRoot_ = false;
  bool dying_ = false;
};

}  // namespace engine
