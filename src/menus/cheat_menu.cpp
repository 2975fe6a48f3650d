// Keeps the cheat menu's slider and its two lists in step.
#include "menus/cheat_menu.h"

#include <algorithm>
#include <set>

#include "engine/binder.h"
#include "engine/resources.h"
#include "engine/ui/dropdown.h"
#include "menus/saves.h"

namespace menus {
namespace {

// Lets a tester choose a debug save by slider, by name or by scene, and starts the game from it.
// Start fills debugSaves, whose order gives the slider its positions, while the save list may show
// only one scene's part of it. Each handler updates the other controls without notifying them, so
// that one change does not set off the next handler.
std::string SceneOf(const std::string& save) { return save.substr(save.find('_') + 1); }

auto Holding(const std::string& part) {
  return [part](const std::string& text) { return text.find(part) != std::string::npos; };
}

}  // namespace

void CheatElement::OnCheatModeChanged(bool enabled) { object().SetActive(enabled); }

void CheatMenu::Bind(Binder& bind) {
  bind.Field("debugSaves", folder_);
  bind.Field("slider", slider);
  bind.Field("saveDropdown", saveDropdown);
  bind.Field("sceneDropdown", sceneDropdown);
  bind.Handler("OnSliderValueChanged", this, &CheatMenu::OnSliderValueChanged);
  bind.Handler("OnSaveValueChanged", this, &CheatMenu::OnSaveValueChanged);
  bind.Handler("OnSceneValueChanged", this, &CheatMenu::OnSceneValueChanged);
  bind.Handler("OnLoad", this, &CheatMenu::OnLoad);
  bind.Handler("OnBack", this, &CheatMenu::OnBack);
}

void CheatMenu::Start() {
  std::set<std::string> sorted;
  for (const std::string& resource : engine::Resources::List(folder_)) {
    // With the folder "debug", "debug/12_Cellar" is kept as "12_Cellar", and its scene is
    // "Cellar".
    debugSaves.push_back(resource.substr(folder_.size() + 1));
    sorted.insert(SceneOf(debugSaves.back()));
  }
  std::vector<std::string> scenes(sorted.begin(), sorted.end());
  // Moves the scenes with this prefix to the end; both groups stay in alphabetical order.
  std::ranges::stable_partition(scenes, [](const std::string& scene) { return !scene.starts_with("Hos"); });
  sceneDropdown->SetOptions(std::move(scenes));
  PopulateSaveList("");
  UpdateSaveLocation();
}

void CheatMenu::PopulateSaveList(const std::string& scene) {
  std::vector<std::string> names;
  std::ranges::copy_if(debugSaves, std::back_inserter(names), Holding(scene));
  saveDropdown->SetOptions(std::move(names));
}

void CheatMenu::UpdateSaveLocation() {
  const std::vector<std::string>& scenes = sceneDropdown->options();
  const auto found = std::ranges::find_if(scenes, Holding(SceneOf(saveDropdown->selectedText())));
  // A notification here would run OnSceneValueChanged and narrow the save list.
  if (found != scenes.end()) sceneDropdown->SetValueWithoutNotify(static_cast<int>(found - scenes.begin()));
}

int CheatMenu::GetSelectedSaveIndex() const {
  // A name that is not found gives debugSaves.size(), one past the last valid index.
  return static_cast<int>(std::ranges::find(debugSaves, saveDropdown->selectedText()) - debugSaves.begin());
}

void CheatMenu::OnSliderValueChanged(float value) {
  // The slider counts among all debug saves, so a narrowed list has to be refilled before its
  // option numbers agree.
  if (saveDropdown->options().size() != debugSaves.size()) PopulateSaveList("");
  // With 11 saves, 0.5 picks index 5 and 0.99 still picks 9; the last one needs a full 1.
  saveDropdown->SetValueWithoutNotify(static_cast<int>(static_cast<float>(std::ssize(debugSaves) - 1) * value));
  UpdateSaveLocation();
}

void CheatMenu::OnSaveValueChanged(int) {
  const auto last = static_cast<float>(std::ssize(debugSaves) - 1);
  // A single save makes last 0, and the test avoids dividing by it. Index 5 of 11 saves gives 0.5.
  slider->SetValueWithoutNotify(last > 0 ? static_cast<float>(GetSelectedSaveIndex()) / last : 0);
  UpdateSaveLocation();
}

void CheatMenu::OnSceneValueChanged(int) { PopulateSaveList(sceneDropdown->selectedText()); }

void CheatMenu::OnLoad() {
  if (debugSaves.empty()) return;
  InstallShippedSave(folder_ + "/" + debugSaves.at(GetSelectedSaveIndex()), Saving::Off);
  engine::Scenes::Load("Game");
}

void CheatMenu::OnBack() { engine::Scenes::Load("MainMenu"); }

}  // namespace menus
