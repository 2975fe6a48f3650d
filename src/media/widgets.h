// The immediate-mode widgets of the built-in interface. Their owner writes and reads their fields; rectangles are in
// screen pixels, y down.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/gui.h"

namespace media {

// Draws nothing while the controller has the built-in interface switched off.
class GuiLabel final : public engine::Component {
 public:
  void Bind(engine::Binder& bind) override { LabelStyle.Bind(bind); }

  engine::GuiStyle LabelStyle;
  engine::Rect labelrect;
  std::string labelstring;

 private:
  void OnGui() override;
};

class GuiButton final : public engine::Component {
 public:
  void Bind(engine::Binder& bind) override { style.Bind(bind); }

  engine::GuiStyle style;
  engine::Rect rect;
  std::string text;
  bool btnpress = false;  // pressed in the last pass

 private:
  void OnGui() override;
};

class GuiHSlider final : public engine::Component {
 public:
  void Bind(engine::Binder& bind) override { HSSkin.Bind(bind); }

  engine::GuiSkin HSSkin;
  engine::Rect hsrect;
  float hsvalue = 0;     // 0 to 1
  float hsoldvalue = 0;  // before the last pass, so that the owner sees a change

 private:
  void OnGui() override;
};

// Keeps the keyboard's focus.
class PlayerNameTextField final : public engine::Component {
 public:
  void Bind(engine::Binder& bind) override { TFSkin.Bind(bind); }

  engine::GuiSkin TFSkin;
  engine::Rect tfrect;
  std::string tfstring;
  int maxlen = 0;
  // Set when Return or Escape is released; the owner clears them.
  bool ok = false;
  bool cancel = false;

 private:
  void OnGui() override;
};

}  // namespace media
