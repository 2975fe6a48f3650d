// The settings window and its controls.
#include "interface/dialogs/settings_dialog.h"

#include "engine/audio.h"
#include "engine/binder.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/required.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "interface/dialogs/dialog_window.h"
#include "save/global_settings.h"

namespace interface {

using save::GlobalSettings;

// Connects the settings controls with the engine and the stored settings. Each volume slider and
// the full screen toggle takes its position from the engine when created, and a change goes both
// to the engine and to GlobalSettings. OnDialogClose then saves those settings together. The
// language switcher works on its own, through the engine's localization.
void SettingsDialog::Bind(Binder& bind) {
  bind.Field("creditsBtn", creditsBtn);
  bind.Handler("OnDialogClose", this, &SettingsDialog::OnDialogClose);
  bind.Handler("OnCredits", this, &SettingsDialog::OnCredits);
}

void SettingsDialog::OnDialogClose() { GlobalSettings::Save(); }

void SettingsDialog::OnCredits() {
  // The window component must sit on the same object as this one.
  Required<BaseDialogWindow>(object()).CloseDialog();
  engine::Scenes::Load("Credits");
}

void SettingsDialog::EnableCreditsButton() { creditsBtn->SetActive(true); }

void AudioSettingsSlider::Bind(Binder& bind) {
  bind.Field("groupName", groupName);
  bind.Field("slider", slider);
  bind.Handler("OnValueChanged", this, &AudioSettingsSlider::OnValueChanged);
}

// Set without notifying, so that showing the present volume does not run OnValueChanged and store
// it again.
void AudioSettingsSlider::OnCreate() { slider->SetValueWithoutNotify(getValue()); }

void AudioSettingsSlider::OnValueChanged() { setValue(slider->value()); }

float AudioSettingsSlider::getValue() const {
  // A parameter the mixer does not have counts as 0 decibels, which is unchanged loudness.
  return GlobalSettings::FromDecibels(engine::AudioMixer::GetFloat(groupName).value_or(0));
}

void AudioSettingsSlider::setValue(float value) {
  // The mixer works in decibels, while the setting below keeps the slider's own value.
  engine::AudioMixer::SetFloat(groupName, GlobalSettings::ToDecibels(value));
  GlobalSettings::SetAudioVolume(groupName, value);
}

void FullscreenSettingToggle::Bind(Binder& bind) {
  bind.Field("toggle", toggle);
  bind.Handler("OnActivate", this, &FullscreenSettingToggle::OnActivate);
}

void FullscreenSettingToggle::OnCreate() { toggle->SetOnWithoutNotify(engine::Screen::IsFullscreen()); }

void FullscreenSettingToggle::OnActivate() {
  const bool fullscreen = toggle->isOn();
  // Nothing is switched or stored when the screen is already in the chosen mode.
  if (fullscreen == engine::Screen::IsFullscreen()) return;
  engine::log::Info("{}", fullscreen ? "Activating Fullscreen mode" : "Deactivating Fullscreen mode");
  engine::Screen::SetFullscreen(fullscreen);
  GlobalSettings::SetFullscreen(fullscreen);
}

void LocalizationSwitcher::Bind(Binder& bind) {
  bind.Field("mainButton", mainButton);
  bind.Field("closeSprite", closeSprite);
  bind.Field("langButtons", langButtons);
  bind.Handler("Toggle", this, &LocalizationSwitcher::Toggle);
  bind.Handler("ChangeLanguage", this, &LocalizationSwitcher::ChangeLanguage);
}

void LocalizationSwitcher::Start() {
  // Without a close picture the switcher is left as the scene set it up.
  if (!closeSprite) return;
  setLanguageSprite();
  Hide();
}

void LocalizationSwitcher::Toggle() {
  // The first button stands for all, since Expand and Hide switch them together. With no buttons
  // the call goes on to Hide, which then has nothing to do.
  if (!langButtons.empty() && !langButtons.front()->enabled()) return Expand();
  Hide();
  setLanguageSprite();
}

void LocalizationSwitcher::ChangeLanguage(const std::string& code) {
  // Must come before setLanguageSprite, which asks for the current language.
  engine::Localization::SetLanguage(code);
  Hide();
  setLanguageSprite();
}

void LocalizationSwitcher::Expand() {
  for (const auto& button : langButtons) button->SetEnabled(true);
  // While unfolded, the main button offers to close the list. Toggle and ChangeLanguage put the
  // language's picture back.
  mainButton->sprite = closeSprite;
}

void LocalizationSwitcher::Hide() {
  for (const auto& button : langButtons) button->SetEnabled(false);
}

void LocalizationSwitcher::setLanguageSprite() {
  for (const auto& button : langButtons) {
    // The object's name must equal the language code exactly. If no button matches, the main
    // button keeps the picture it has.
    if (button->object().name() == engine::Localization::Language()) mainButton->sprite = button->sprite;
  }
}

}  // namespace interface
