// Dialog windows: templates that are made on demand, close with an animation and then remove themselves.
#pragma once

#include <string>
#include <string_view>

#include "bridge/game_listener.h"
#include "engine/event.h"
#include "interface/fwd.h"

namespace interface {

// Needs an animator on its object that answers the trigger "CloseDialog" and ends by calling DestroySelf.
class BaseDialogWindow final : public bridge::BaseGameListener {
 public:
  // The window opened last, which lies on top. One that is closing still counts.
  static Handle<BaseDialogWindow> GetActiveDialog();
  static bool IsAnyDialogActive();
  static void CloseActiveDialog();

  void Bind(Binder& bind) override;

  void CloseDialog();
  void DestroySelf();
  void QuitGame();

  engine::Event<> onDialogClose;

 private:
  bool closing_ = false;
};

class YesNoDialog : public engine::Component {
 public:
  void Bind(Binder& bind) override;

  void OnYesButton() { onYes(); }
  void OnNoButton() { onNo(); }

  engine::Event<> onYes;
  engine::Event<> onNo;
  Handle<engine::Label> text;
};

class SimpleTextDialog final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  void SetText(std::string text);
  void SetTextKey(std::string_view key);
  void OnOk() { onOkEvent(); }

  engine::Event<> onOkEvent;
  Handle<engine::Label> textObject;
};

}  // namespace interface
