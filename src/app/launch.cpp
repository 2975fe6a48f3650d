// The program's start-up routines.
#include "app/launch.h"

#include "engine/scenes.h"
#include "interface/dialogs/quit_confirmation.h"

namespace app {

void Launch(const std::string& firstScene) {
  interface::QuitConfirmator::RunOnStart();
  engine::Scenes::Load(firstScene);
}

}  // namespace app
