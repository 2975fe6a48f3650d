// The names that scenes know the front end's components by.
#include "menus/components.h"

#include "engine/registry.h"
#include "menus/cheat_menu.h"
#include "menus/difficulty_dialog.h"
#include "menus/extras_scene_picker.h"
#include "menus/logo_screens.h"
#include "menus/main_menu.h"
#include "menus/menu_layout.h"
#include "menus/settings_followers.h"
#include "menus/story_scenes.h"

namespace menus {

// Ties each component type to the text by which scenes ask for it. Scenes depend on the string and
// not on the class name, so a class can be renamed while its string stays, but changing a string
// cuts off the scenes that use it. A new front-end component needs a line here and the include
// that defines its type.
void RegisterComponents(engine::Registry& registry) {
  registry.Add<CheatElement>("CheatElement");
  registry.Add<CheatMenu>("CheatMenu");
  registry.Add<Credits>("Credits");
  registry.Add<DifficultyDialog>("DifficultyDialog");
  registry.Add<ExtrasScenePicker>("ExtrasScenePicker");
  registry.Add<Extro>("Extro");
  registry.Add<GameVersionLabel>("GameVersionLabel");
  registry.Add<LocalizedImage>("LocalizedImage");
  registry.Add<LogoScreen>("LogoScreen");
  registry.Add<MainMenu>("MainMenu");
  registry.Add<MainMenuBackgroundScaler>("MainMenuBackgroundScaler");
  registry.Add<MutuallyExclusiveImage>("MutuallyExclusiveImage");
  registry.Add<PublisherLogoScreen>("PublisherLogoScreen");
  registry.Add<SubtitleVideo>("SubtitleVideo");
  registry.Add<VideoVolumeSetter>("VideoVolumeSetter");
  registry.Add<VolumeSettingsSetter>("VolumeSettingsSetter");
}

}  // namespace menus
