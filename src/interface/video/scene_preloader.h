// Loading the scene that carries a location's pictures and videos, and leaving for the story videos.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bridge/game_listener.h"
#include "interface/fwd.h"

namespace interface {

class ScenePreloader final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  void OnSwitchedToRegularLocation(int locationIndex) override;
  void OnSwitchedToHiddenObjectLocation(int locationIndex) override;
  bool RequestPlayIngameVideo(std::string_view videoName) override;

 private:
  // Swaps the loaded location scene for the first one whose name begins so, if there is one.
  void LoadScene(const std::string& prefix);
  void loadSceneList();

  Handle<bridge::IGameAPI> game;
  std::string prevSceneName;
  std::optional<std::vector<std::string>> availableScenes;
};

// Hides objects while the picture is faded to black. Its own object must not be among them.
class SceneTransitionObjectDisabler final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  void OnSceneTransitionBegan() override { SetShown(false); }
  void OnSceneTransitionEnded() override { SetShown(true); }

 private:
  void SetShown(bool shown);

  std::vector<Handle<Object>> objects;
};

}  // namespace interface
