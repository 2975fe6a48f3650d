// The program's start-up routines.
#include "app/launch.h"

#include "engine/scenes.h"
#include "engine/screen.h"
#include "interface/dialogs/quit_confirmation.h"
#include "save/global_settings.h"

namespace app {

// Settles the quit confirmation and the window mode before it asks for a scene; without the saved
// fullscreen setting, the mode stays as it is.
void Launch(const std::string& firstScene) {
  interface::QuitConfirmator::RunOnStart();
  if (save::GlobalSettings::GetFullscreen()) engine::Screen::SetFullscreen(true);
  engine::Scenes::Load(firstScene);
}

}  // namespace app
