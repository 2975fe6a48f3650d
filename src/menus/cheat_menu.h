// What only testers see: objects that show in cheat mode, and the menu that starts the game from a debug save.
#pragma once

#include <string>
#include <vector>

#include "bridge/global.h"
#include "menus/fwd.h"

namespace menus {

class CheatElement final : public engine::Component, public bridge::ICheatModeListener {
 public:
  void OnCheatModeChanged(bool enabled) override;

 private:
  void OnCreate() override { OnCheatModeChanged(bridge::Global::isCheatModeEnabled()); }
};

// The scene field debugSaves names a folder of the pack, whose saves are called "<number>_<scene>".
class CheatMenu final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

  // Lists the saves whose name holds that text.
  void PopulateSaveList(const std::string& scene);
  // Makes the scene list show the selected save's scene.
  void UpdateSaveLocation();
  // Among all debug saves, however the list is narrowed.
  int GetSelectedSaveIndex() const;

  void OnSliderValueChanged(float value);
  void OnSaveValueChanged(int option);
  void OnSceneValueChanged(int option);
  // With saving off.
  void OnLoad();
  void OnBack();

 private:
  void Start() override;

  std::string folder_;
  std::vector<std::string> debugSaves;  // their names
  Handle<engine::Slider> slider;
  Handle<engine::Dropdown> saveDropdown;
  Handle<engine::Dropdown> sceneDropdown;
};

}  // namespace menus
