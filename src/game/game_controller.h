// The one component that runs the game: a state machine, stepped once a frame, over the parts that it owns.
#pragma once

#include <string_view>
#include <vector>

#include "bridge/game_api.h"
#include "engine/component.h"
#include "game/built_in_gui.h"
#include "game/cursor.h"
#include "game/inventory.h"
#include "game/locations/auto_solver.h"
#include "game/locations/closeup.h"
#include "game/locations/ghost_train.h"
#include "game/locations/hidden_object_scene.h"
#include "game/locations/hints.h"
#include "game/locations/location_loop.h"
#include "game/locations/scene_sparkles.h"
#include "game/locations/taking.h"
#include "game/locations/twinkles.h"
#include "game/locations/view.h"
#include "game/menu/main_menu.h"
#include "game/menu/pause_menu.h"
#include "game/messages.h"
#include "game/meters.h"
#include "game/minigames/minigames.h"
#include "game/notifier.h"
#include "game/phone.h"
#include "game/pointer.h"
#include "game/progress.h"
#include "game/save_slots.h"
#include "game/screen_fit.h"
#include "game/scripts/cues.h"
#include "game/scripts/script.h"
#include "game/sounds.h"
#include "game/stage.h"
#include "game/states.h"
#include "game/tutorial.h"
#include "media/sprite_manager.h"
#include "world/outlines.h"

namespace game {

// No handler ever blocks. Each is a switch on `phase`, whose values are labels, and a wait is a phase that comes round
// again until `gptimer` runs out or a sprite comes to rest. Whoever changes the state sets the phase with it.
class GameController final : public engine::Component, public bridge::IGameAPI, public media::Host {
 public:
  static inline engine::Handle<GameController> _instance;
  static inline bool apiDisableOldGUI = true;  // the built-in GUI is made but never shown
  static inline bool gamepaused = false;

  static GameController* GetInstance() { return _instance.get(); }

  void Bind(engine::Binder& bind) override;

  // Where the machine stands.
  GS gs = GS_ADAPTING;
  SS ss = SS_NORMAL;
  MMSS mmss = MMSS_NORMAL;
  int phase = 0;
  // Where it goes on once the screen is measured, or the location built.
  GS nextgs = GS_START;
  SS nextss = SS_NORMAL;
  int nextphase = 0;

  float dt = 0;           // seconds of this frame
  float gptimer = 0;      // seconds left of the running wait
  int action = 0;         // the script of SS_ACTION
  int acparam = -1;       // the parameter of the clicked detail; the item of SS_TAKEOBJECT
  int curmg = -1;         // the location's minigame
  bool skipping = false;  // sequences take their instant path, until play is back in the location loop
  bool dosave = false;    // the next SS_NORMAL frame writes the progress into the store

  // What one sequence leaves for the next; none of it is saved.
  int currentnews = 0;        // the newspaper page being pinned up
  int elevatorlevel = 0;      // where the lift starts: 0 the surgery, -1 the laboratory
  int last_mg_skipped = -1;   // a skipped minigame gives no achievement
  bool placingphoto = false;  // the gate's dials wait for the photo
  bool darkcomment = false;   // the dark workshop was remarked on during this visit

  // From the scene.
  bool apiPlaySubtitledVideos = false;
  int cheats = 0;

  world::Outlines outlines;
  Progress progress;
  SaveSlots saves{*this};
  Requests requests;
  Notifier notify{*this};

  Stage stage;
  Sounds sounds;
  ScreenFit screen{*this};
  Pointer pointer{*this};
  Cursor cursor{*this};
  BuiltInGui gui{*this};

  Inventory inventory{*this};
  Meters meters{*this};
  Messages messages{*this};
  Tutorial tutorial{*this};
  Phone phone{*this};

  LocationView view{*this};
  Closeup closeup{*this};
  HiddenObjectScene hidden_objects{*this};
  SceneSparkles sparkles{*this};
  Twinkles twinkles{*this};
  GhostTrain ghost_train{*this};
  Hints hints{*this};
  Taking taking{*this};
  LocationLoop loop{*this};
  Script script{*this};
  Minigames minigames{*this};
  AutoSolver solver{*this};

  MainMenu main_menu{*this};
  PauseMenu pause_menu{*this};

  // Each takes effect from the next frame.
  void Enter(SS state, int first_phase = 0);
  void StartAction(int number, int entry = 0);
  void StartAction(Cue cue) { StartAction(cue.script, cue.entry); }
  void Award(int item);
  // Takes the view down and builds that of `curloc` and `curhos`; play then goes on in `nextss` and `nextphase`.
  void InitLoc();
  void GoTo(int location, SS then = SS_NORMAL, int then_phase = 0);

  // Starts a wait and goes on to the next phase, which asks WaitIsOver once a frame.
  void Wait(float seconds);
  bool WaitIsOver();

  void InitGame();
  void FreeGame();
  void StartGame();
  // Leaves the game for the built-in main menu.
  void ExitGame();
  // The game never pauses, and draws straight to the screen, so these have nothing to do.
  void PauseGame(bool /*pause*/) {}
  void RTOff() {}
  void RTOn() {}
  bool IsGameInteractable() const { return gs == GS_PLAYING && ss == SS_NORMAL; }
  bool _ShowTutorialMessage(int messageId) { return notify._ShowTutorialMessage(messageId); }

  // IGameAPI
  void TryActivateHint() override;
  void TryActivateSkipMinigame() override;
  void TryActivateBackButton() override;
  void TryCloseCloseup() override;
  bool IsCloseupActive() const override;
  float GetHintLevel() const override;
  bool IsHogSceneActive() const override;
  bool SkipHOGScene() override;
  int GetCurrentLocationIndex() const override;
  int GetHintLocationIndex() const override;
  void SetListedHogItems(const std::vector<int>& lst) override;
  bool SelectInventoryItem(int itemId) override;
  bool HasInventoryItem(int itemId) const override;
  void AddInventoryItem(int itemId) override;
  bool RemoveInventoryItem(int itemId) override;
  bool UnselectInventoryItem() override;
  bool IsInventoryItemSelected() const override;
  void UnselectItem() override;
  int GetCurrentChapter() const override;
  bool IsLocationAccessible(int locationIndex) const override;
  bool IsLocationVisited(int locationIndex) const override;
  bool IsBackButtonAvailable(int locationIndex) const override;
  bool IsNavigationMapAvailable(int locationIndex) const override;
  bool SaveGame() override;
  bool IsSecondSMSShown() const override;
  void OverrideCursorForNextFrame(int cursorIndex) override;
  void SwitchToScene(int locationIndex) override;
  void RespondToTutorialPrompt(bool enableTutorial) override;
  bool IsGameStateNormal() const override;
  bool IsActionCursorActive() const override;
  void NotifyListeners(std::string_view message) override;

  // media::Host
  float FrameTime() const override { return dt; }
  bool IsGamePaused() const override { return gamepaused; }
  bool IsOldGuiDisabled() const override { return apiDisableOldGUI; }
  engine::MixerGroup EffectsGroup() const override { return sfxAudioMixerGroup; }
  std::vector<Sprite>& PreparingVideos() override { return VideosPreparing; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;
  void OnGui() override;

  void RunState();
  void FM_Start();
  void FM_Playing();
  void FM_Playing_Action();
  void FM_Playing_InitLoc();
  void FM_VideoError();
  void UpdateDebugFeatures();
  float GetTimeScale() const;

  engine::MixerGroup sfxAudioMixerGroup{};
  std::vector<Sprite> VideosPreparing;
  bool f12Down = false;
};

}  // namespace game
