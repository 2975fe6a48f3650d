// The loaded scenes and the loads that wait for the next frame: the state behind Scenes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scenes.h"

namespace engine {

struct SceneList {
  SceneList();

  static Object& RootOf(Object& object);
  static void Touch();

  // The scene that takes objects made without a parent.
  Object& Active() { return scenes.empty() ? *survivors : *scenes.front(); }
  // The hidden roots of all scenes, and of the survivors.
  std::vector<Object*> Roots() const;
  void ServeRequests();
  void Load(const std::string& name, LoadMode mode);
  void Unload(const std::string& name);
  void DestroyAll();

  std::vector<std::unique_ptr<Object>> scenes;
  std::unique_ptr<Object> survivors;
  std::vector<std::function<void()>> requests;
  std::uint64_t revision = 0;

 private:
  static std::unique_ptr<Object> NewRoot(std::string name);
  void Discard(Object& root);
};

}  // namespace engine
