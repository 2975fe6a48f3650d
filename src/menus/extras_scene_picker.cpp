// Leafing through the replays, starting one, and the way to the support request.
#include "menus/extras_scene_picker.h"

#include "bridge/global.h"
#include "engine/application.h"
#include "engine/binder.h"
#include "engine/required.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "interface/dialogs/dialog_window.h"
#include "menus/saves.h"
#include "menus/support_request.h"
#include "save/global_settings.h"

namespace menus {

using save::GlobalSettings;

// Shows one replay at a time and starts the chosen one from its shipped save. SetSceneIndex keeps
// the picture, the name and the counter in step with cSceneIndex, which OnPlay later uses to find
// the save. Replays are locked by a flag in the global settings, which outlast a single game. The
// support button asks first and opens its link only on a yes.
void ExtrasScenePicker::SceneInfo::Bind(Binder& bind) {
  bind.Field("name", name);
  bind.Field("sprite", sprite);
  bind.Field("saveFile", saveFile);
}

void ExtrasScenePicker::Bind(Binder& bind) {
  fader_.Bind(bind);
  bind.Field("refusalDialog", refusalDialog_);
  bind.Field("yesnoDialog", yesnoDialog);
  bind.Field("sceneIndicatorLabel", sceneIndicatorLabel);
  bind.Field("sceneNameLabel", sceneNameLabel_);
  bind.Field("sceneImageObject", sceneImageObject);
  bind.Field("supportButton", supportButton);
  bind.List("Scene", scenes);
  bind.Handler("OnLeft", this, &ExtrasScenePicker::OnLeft);
  bind.Handler("OnRight", this, &ExtrasScenePicker::OnRight);
  bind.Handler("OnPlay", this, &ExtrasScenePicker::OnPlay);
  bind.Handler("OnBackToMainMenu", this, &ExtrasScenePicker::OnBackToMainMenu);
  bind.Handler("OnSupportButton", this, &ExtrasScenePicker::OnSupportButton);
  bind.Handler("DebugToggleFinishedGame", this, &ExtrasScenePicker::DebugToggleFinishedGame);
}

void ExtrasScenePicker::Start() {
  SetSceneIndex(0);
  if (supportButton) supportButton->SetActive(true);
}

void ExtrasScenePicker::Update() {
  fader_.Step();
  bridge::Global::Update();
}

void ExtrasScenePicker::SetSceneIndex(int index) {
  // An index beyond either end is ignored, so the scene on show stays; with no scenes at all,
  // nothing is set.
  if (index < 0 || index >= std::ssize(scenes)) return;
  cSceneIndex = index;
  sceneImageObject->sprite = engine::Resources::LoadTexture(scenes[index].sprite);
  // A picture that cannot be loaded leaves the image switched off, while the name and counter
  // still change.
  sceneImageObject->SetEnabled(sceneImageObject->sprite != nullptr);
  sceneNameLabel_->SetKey(scenes[index].name);
  UpdateIndicatorLabel();
}

void ExtrasScenePicker::UpdateIndicatorLabel() {
  // The index starts at 0, so the first of 12 scenes reads "1 / 12".
  sceneIndicatorLabel->SetText(fmt::format("{} / {}", cSceneIndex + 1, scenes.size()));
}

// Only "1" counts as finished; an unset flag leaves the replays locked.
bool ExtrasScenePicker::HasFinishedGame() { return GlobalSettings::GetState().GetValue(kGameFinished) == "1"; }

void ExtrasScenePicker::DebugToggleFinishedGame() {
  GlobalSettings::GetState().SetValue(kGameFinished, HasFinishedGame() ? "0" : "1");
  GlobalSettings::Save();
}

void ExtrasScenePicker::OnPlay() {
  // Checked before anything is installed, so a refusal leaves the current save state alone.
  if (!HasFinishedGame()) {
    Required<interface::SimpleTextDialog>(refusalDialog_.Instantiate(object().parent())).SetTextKey("ReplayLocked");
    return;
  }
  // The save has to be in place before the game scene loads.
  InstallShippedSave(scenes.at(cSceneIndex).saveFile, Saving::Off);
  SwitchToScene("Game");
}

void ExtrasScenePicker::OnSupportButton() {
  auto& dialog = Required<interface::YesNoDialog>(yesnoDialog.Instantiate(object().parent()));
  dialog.text->SetKey("SupportText");
  // The dialog outlives this call, so the answer arrives through the event.
  dialog.onYes.Connect(*this, [this] { OnSupportOk(); });
}

void ExtrasScenePicker::OnSupportOk() { engine::Application::Current().OpenLink(SupportRequestLink()); }

}  // namespace menus
