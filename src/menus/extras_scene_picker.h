// The extras menu: a player who has finished the game replays its scenes, without touching the own save.
#pragma once

#include <string>
#include <vector>

#include "engine/scenes.h"
#include "menus/scene_fader.h"

namespace menus {

class ExtrasScenePicker final : public engine::Component {
 public:
  // <Scene name="a text key" sprite="a picture's resource name" saveFile="a save's resource name"/>
  struct SceneInfo {
    std::string name;
    std::string sprite;
    std::string saveFile;

    void Bind(Binder& bind);
  };

  void Bind(Binder& bind) override;

  int GetSceneIndex() const { return cSceneIndex; }
  // An index beyond either end is ignored.
  void SetSceneIndex(int index);
  void OnLeft() { SetSceneIndex(cSceneIndex - 1); }
  void OnRight() { SetSceneIndex(cSceneIndex + 1); }
  void UpdateIndicatorLabel();

  static bool HasFinishedGame();
  void DebugToggleFinishedGame();
  void OnPlay();

  void SwitchToScene(std::string name) { fader_.SwitchToScene(std::move(name)); }
  void OnBackToMainMenu() { SwitchToScene("MainMenu"); }

  void OnSupportButton();
  void OnSupportOk();

 private:
  void Start() override;
  void Update() override;

  SceneFader fader_;
  engine::Template refusalDialog_;
  engine::Template yesnoDialog;
  Handle<engine::Label> sceneIndicatorLabel;
  Handle<engine::Label> sceneNameLabel_;
  Handle<engine::Image> sceneImageObject;
  Handle<Object> supportButton;
  std::vector<SceneInfo> scenes;
  int cSceneIndex = 0;
};

}  // namespace menus
