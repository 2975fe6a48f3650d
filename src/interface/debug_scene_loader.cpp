// Stepping through the debug saves.
#include "interface/debug_scene_loader.h"

#include "bridge/global.h"
#include "engine/binder.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scenes.h"
#include "save/player_prefs_x.h"
#include "save/string_extensions.h"

namespace interface {
namespace {

using engine::Scenes;
using save::PlayerPrefsX;

// Starts the game from a stored debug save and moves on to the next one at a key press. Start
// lists the saves and, in cheat mode, reads the remembered index and opens the game scene if it is
// not loaded yet. A key press in Update leads to LoadNextSave, which stores the new index, loads
// that save and unloads the game scene. From then on reloadScene makes Update wait until the scene
// is gone, load it afresh and destroy this object.
constexpr std::string_view kIndexKey = "debug_save";
constexpr const char* kGameScene = "Game";

}  // namespace

void DebugSceneLoader::Bind(Binder& bind) { bind.Field("debugSaves", folder_); }

// Each scene has its own file, so the choice is remembered per scene: in "Game" it is
// "Debug_Game.xml".
save::GameState DebugSceneLoader::createDebugGameState() const {
  return save::GameState("Debug_" + object().sceneName() + ".xml");
}

void DebugSceneLoader::Start() {
  for (Object* child : object().children()) child->SetActive(false);
  debugSaves = engine::Resources::List(folder_);
  if (!bridge::Global::isCheatModeEnabled()) return;

  save::GameState state = createDebugGameState();
  cSaveIndex = state.TryLoad() ? state.GetParsed(kIndexKey, 0) : 0;
  // Inside the game scene the remembered index only serves as the starting point for the next key
  // press.
  if (Scenes::IsLoaded(kGameScene)) return;

  // The remembered index may not fit the present list, for instance when there are fewer saves
  // than before. The game then starts without a debug save.
  if (cSaveIndex >= 0 && cSaveIndex < std::ssize(debugSaves)) {
    PlayerPrefsX::LoadFromTextAsset(debugSaves[cSaveIndex]);
    PlayerPrefsX::SetAllowSaving(false);
  }
  Scenes::Load(kGameScene);
}

void DebugSceneLoader::Update() {
  if (reloadScene) {
    // Loading has to wait until the old scene is gone, so this is asked again at each update.
    if (Scenes::IsLoaded(kGameScene)) return;
    Scenes::Load(kGameScene);
    object().Destroy();
  } else if (engine::Input::KeyDown(engine::Key::F7) && !debugSaves.empty() && bridge::Global::isCheatModeEnabled()) {
    LoadNextSave();
  }
}

void DebugSceneLoader::LoadNextSave() {
  // Wraps around: with three saves, 1 leads to 2 and 2 to 0. An index outside the list also leads
  // to 0, which is valid because Update calls this only when the list is not empty.
  cSaveIndex = cSaveIndex >= 0 && cSaveIndex < std::ssize(debugSaves) - 1 ? cSaveIndex + 1 : 0;
  save::GameState state = createDebugGameState();
  if (!state.TryLoad()) state.CreateEmpty();
  state.SetValue(kIndexKey, save::StringExtensions::ToStr(cSaveIndex));
  state.Save();

  const std::string& next = debugSaves[cSaveIndex];
  // Logs the part after the last slash. Without a slash, rfind gives npos, and adding 1 wraps it
  // to 0, so the whole name is logged.
  engine::log::Info("Loading Debug Save {}: {}", cSaveIndex, next.substr(next.rfind('/') + 1));
  PlayerPrefsX::LoadFromTextAsset(next);
  PlayerPrefsX::SetAllowSaving(true);

  if (Object* controller = Scenes::FindObject("GameController")) controller->Destroy();
  Scenes::KeepAcrossLoads(object());  // it may be part of the scene that it unloads
  Scenes::Unload(kGameScene);
  reloadScene = true;
}

}  // namespace interface
