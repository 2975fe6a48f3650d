// The sounds of buttons and windows.
#pragma once

#include <string>

#include "interface/fwd.h"

namespace interface {

// <UiSound click="snd/ui/click"/> beside a Button; <UiSound open="snd/ui/open" close="snd/ui/close"/> beside a
// BaseDialogWindow. A sound plays to its end even if its object or its scene goes.
class UiSound final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void Start() override;

  std::string click_, open_, close_;
};

}  // namespace interface
