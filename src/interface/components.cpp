// The names under which scenes know the interface's components.
#include "interface/components.h"

#include "engine/registry.h"
#include "interface/achievement_manager.h"
#include "interface/debug_scene_loader.h"
#include "interface/dialogs/dialog_window.h"
#include "interface/dialogs/in_game_menu.h"
#include "interface/dialogs/profile_dialog.h"
#include "interface/dialogs/quit_confirmation.h"
#include "interface/dialogs/rate_me.h"
#include "interface/dialogs/settings_dialog.h"
#include "interface/dialogs/tutorial_controller.h"
#include "interface/game_saver.h"
#include "interface/hud/back_button.h"
#include "interface/hud/hint_button.h"
#include "interface/hud/hog_label.h"
#include "interface/hud/hog_panel.h"
#include "interface/hud/panels.h"
#include "interface/hud/scene_back_button.h"
#include "interface/inventory/held_item.h"
#include "interface/inventory/inventory_item.h"
#include "interface/inventory/inventory_panel.h"
#include "interface/map/map_button.h"
#include "interface/map/map_element.h"
#include "interface/map/navigation_map.h"
#include "interface/pointer/cursors.h"
#include "interface/pointer/game_input_controller.h"
#include "interface/pointer/zoom_controller.h"
#include "interface/screen/aspect_controllers.h"
#include "interface/screen/device_layout.h"
#include "interface/screen/scene_root.h"
#include "interface/screen/ultrawide_filler.h"
#include "interface/ui_sound.h"
#include "interface/video/scene_preloader.h"
#include "interface/video/subtitles.h"

namespace interface {

// Ties fixed text names to component classes, so that a scene can ask for a component by name
// without knowing its C++ type. The registry passed in takes one entry per class, and nothing is
// created here. The string is plain data that the compiler cannot compare with the class: renaming
// a class leaves its string as it was, and a changed string no longer matches scenes that use the
// old one. A new component needs its header included above and a line here. The entries run in the
// order of the interface's areas, from general services and dialogs to video.
void RegisterComponents(engine::Registry& registry) {
  // Its service calls are stubs: setting a statistic returns false, and unlocked achievements live
  // in a map that is lost with the component.
  registry.Add<OmbrelAchievementManager>("OmbrelAchievementManager");
  // Does nothing for the player outside cheat mode, apart from hiding its child objects at the
  // start.
  registry.Add<DebugSceneLoader>("DebugSceneLoader");
  registry.Add<GameSaver>("GameSaver");
  registry.Add<UiSound>("UiSound");

  // Handles the closing of a window and nothing of its content. The classes for content, such as
  // SettingsDialog, are separate components, and SettingsDialog expects this one on its own
  // object.
  registry.Add<BaseDialogWindow>("BaseDialogWindow");
  // Only passes its two buttons on as events. ProfileDialog needs it on the template that asks
  // whether to delete a player.
  registry.Add<YesNoDialog>("YesNoDialog");
  registry.Add<SimpleTextDialog>("SimpleTextDialog");
  registry.Add<InGameMenuButton>("InGameMenuButton");
  registry.Add<InGameMenuDialog>("InGameMenuDialog");
  registry.Add<ProfileDialog>("ProfileDialog");
  // Extends YesNoDialog by one handler, but needs a name of its own: QuitConfirmator looks for
  // exactly this component on the top window to tell whether the player has already been asked.
  registry.Add<QuitConfirmationDialog>("QuitConfirmationDialog");
  // Registering it does not make it intercept quitting. That takes a call of its static
  // RunOnStart, and an instance created in a scene.
  registry.Add<QuitConfirmator>("QuitConfirmator");
  // Opens the prompt when the player enters one of its listed locations. What happens when the
  // player agrees is left to InGameRateMeDialog, the next entry.
  registry.Add<TheOmbrelXsellRateMePrompter>("TheOmbrelXsellRateMePrompter");
  registry.Add<InGameRateMeDialog>("InGameRateMeDialog");
  registry.Add<SettingsDialog>("SettingsDialog");
  // One class serves every volume: the field "groupName" decides which mixer parameter and which
  // setting a slider changes.
  registry.Add<AudioSettingsSlider>("AudioSettingsSlider");
  registry.Add<FullscreenSettingToggle>("FullscreenSettingToggle");
  // Finds the button of the current language by object name, so the scene's names matter here as
  // much as the component's.
  registry.Add<LocalizationSwitcher>("LocalizationSwitcher");
  registry.Add<TutorialController>("TutorialController");
  registry.Add<TutorialPointer>("TutorialPointer");

  registry.Add<BackButton>("BackButton");
  registry.Add<BackHintArrow>("BackHintArrow");
  registry.Add<HintButton>("HintButton");
  registry.Add<HintItem>("HintItem");
  registry.Add<HogLabel>("HogLabel");
  registry.Add<HogPanel>("HogPanel");
  registry.Add<HogCompletedListener>("HogCompletedListener");
  registry.Add<HogCompletedDialog>("HogCompletedDialog");
  registry.Add<SkipHOGButton>("SkipHOGButton");
  registry.Add<MessagePanel>("MessagePanel");
  registry.Add<DialoguePanel>("DialoguePanel");
  registry.Add<BottomUI>("BottomUI");
  registry.Add<MinigameInfoButton>("MinigameInfoButton");
  registry.Add<SceneBackButton>("SceneBackButton");

  registry.Add<SelectedInventoryItemController>("SelectedInventoryItemController");
  registry.Add<SelectedItemActionIndicator>("SelectedItemActionIndicator");
  registry.Add<MobileInventoryButton>("MobileInventoryButton");
  registry.Add<InventoryItem>("InventoryItem");
  registry.Add<InventoryPanel>("InventoryPanel");
  registry.Add<InventoryPanelHelper>("InventoryPanelHelper");
  registry.Add<InventoryPanelScaler>("InventoryPanelScaler");

  registry.Add<MapButton>("MapButton");
  registry.Add<MapElement>("MapElement");
  registry.Add<MapLine>("MapLine");
  registry.Add<MapContentFitter>("MapContentFitter");
  registry.Add<NavigationMap>("NavigationMap");

  registry.Add<GameCursorController>("GameCursorController");
  registry.Add<CursorSetter>("CursorSetter");
  registry.Add<DebugCursorPositionObject>("DebugCursorPositionObject");
  registry.Add<GameInputController>("GameInputController");
  registry.Add<ZoomController>("ZoomController");

  registry.Add<CameraAspectController>("CameraAspectController");
  registry.Add<CanvasAspectController>("CanvasAspectController");
  registry.Add<BottomUIAspectController>("BottomUIAspectController");
  registry.Add<SafeAreaController>("SafeAreaController");
  registry.Add<MobileEnabler>("MobileEnabler");
  registry.Add<MobileFontScaler>("MobileFontScaler");
  registry.Add<MobilePivot>("MobilePivot");
  registry.Add<MobileScaler>("MobileScaler");
  registry.Add<MobileSafeAreaButtonPusher>("MobileSafeAreaButtonPusher");
  registry.Add<PlatformEnabler>("PlatformEnabler");
  registry.Add<PlatformMover>("PlatformMover");
  registry.Add<FullscreenResolutionFixer>("FullscreenResolutionFixer");
  registry.Add<MultiTouchSimulator>("MultiTouchSimulator");
  registry.Add<SafeAreaHelper>("SafeAreaHelper");
  registry.Add<SceneAspectOverrides>("SceneAspectOverrides");
  registry.Add<SceneRootSafeAreaController>("SceneRootSafeAreaController");
  registry.Add<PictureWidthLimiter>("PictureWidthLimiter");
  registry.Add<SceneRootAspectController>("SceneRootAspectController");
  registry.Add<UltrawideFiller>("UltrawideFiller");

  registry.Add<ScenePreloader>("ScenePreloader");
  registry.Add<SceneTransitionObjectDisabler>("SceneTransitionObjectDisabler");
  registry.Add<SubtitleManager>("SubtitleManager");
  registry.Add<VideoSkipButton>("VideoSkipButton");
}

}  // namespace interface
