// Loading location scenes, and leaving for the story videos.
#include "interface/video/scene_preloader.h"

#include <algorithm>
#include <utility>

#include "bridge/game_api.h"
#include "engine/binder.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "media/textures_container.h"

namespace interface {

using engine::Scenes;

// Keeps one location scene at a time loaded beside the running one. A change of location becomes a
// prefix such as Loc007, and LoadScene unloads the scene named in `prevSceneName` before it loads
// the first match from a list built on first use. Videos take a separate path, whose result tells
// whether the name was recognised.
void ScenePreloader::Bind(Binder& bind) { bind.Field("game", game); }

void ScenePreloader::OnSwitchedToRegularLocation(int locationIndex) {
  LoadScene(fmt::format("Loc{:03}", locationIndex));
}

void ScenePreloader::OnSwitchedToHiddenObjectLocation(int locationIndex) {
  LoadScene(fmt::format("Hos{:03}", locationIndex));
}

void ScenePreloader::loadSceneList() {
  availableScenes.emplace();
  for (const std::string& path : Scenes::Shipped()) {
    // A backslash counts as the separator only if the path has no slash. With neither, rfind
    // returns npos, and adding 1 wraps to 0, which keeps the whole name.
    std::string name = path.substr(path.rfind(path.find('/') == std::string::npos ? '\\' : '/') + 1);
    if (name.ends_with(Scenes::kExtension)) name.resize(name.size() - Scenes::kExtension.size());
    if (name.starts_with("Loc") || name.starts_with("Hos")) availableScenes->push_back(std::move(name));
  }
}

void ScenePreloader::LoadScene(const std::string& prefix) {
  if (!availableScenes) loadSceneList();
  if (!prevSceneName.empty()) {
    engine::log::Info("Unload scene {}", prevSceneName);
    // The name is cleared at once, because the search below may find nothing and the next switch
    // must not unload this scene again.
    Scenes::Unload(std::exchange(prevSceneName, ""));
  }
  // The bare prefix stands in when no scene matches; a match replaces it with the full name.
  media::TexturesContainer::curLoc() = prefix;

  const auto scene = std::ranges::find_if(*availableScenes, [&](const auto& name) { return name.starts_with(prefix); });
  if (scene == availableScenes->end()) return;
  engine::log::Info("Preloading scene {}", *scene);
  media::TexturesContainer::curLoc() = prevSceneName = *scene;
  Scenes::Load(*scene, engine::LoadMode::Additive);
}

bool ScenePreloader::RequestPlayIngameVideo(std::string_view videoName) {
  if (videoName == "extro") {
    Scenes::Load("Extro");
    return true;
  }
  if (videoName != "ombrel1" && videoName != "ombrel2") return false;
  game->SaveGame();
  Scenes::Load(videoName == "ombrel1" ? "Ombrel1Video" : "Ombrel2Video");
  return true;
}

void SceneTransitionObjectDisabler::Bind(Binder& bind) { bind.Field("objects", objects); }

void SceneTransitionObjectDisabler::SetShown(bool shown) {
  for (const auto& hidden : objects) {
    if (hidden) hidden->SetActive(shown);
  }
}

}  // namespace interface
