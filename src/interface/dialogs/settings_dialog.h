// The settings window and its controls: volumes, full screen and language.
#pragma once

#include <string>
#include <vector>

#include "engine/texture.h"
#include "interface/fwd.h"

namespace interface {

class SettingsDialog final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

  void OnDialogClose();
  void OnCredits();
  // The credits are offered from the main menu only.
  void EnableCreditsButton();

 private:
  Handle<Object> creditsBtn;
};

class AudioSettingsSlider final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

  void OnValueChanged();
  // The mixer's volume, from 0 to 1.
  float getValue() const;
  void setValue(float value);

 private:
  void OnCreate() override;

  std::string groupName;  // both the mixer's parameter and the settings key
  Handle<engine::Slider> slider;
};

class FullscreenSettingToggle final : public engine::Component {
 public:
  void Bind(Binder& bind) override;
  void OnActivate();

 private:
  void OnCreate() override;

  Handle<engine::Toggle> toggle;
};

// A button that shows the current language and unfolds into one button for each, named by its code.
class LocalizationSwitcher final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

  void Toggle();
  void ChangeLanguage(const std::string& code);
  void Expand();
  void Hide();
  void setLanguageSprite();

 private:
  void Start() override;

  Handle<engine::Image> mainButton;
  engine::TexturePtr closeSprite;
  std::vector<Handle<engine::Image>> langButtons;
};

}  // namespace interface
