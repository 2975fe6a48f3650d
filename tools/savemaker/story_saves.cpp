// Walks the story and writes the debug and replay saves, then starts each replay once to take its picture.
#include "savemaker/story_saves.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/resources.h"
#include "game/game_controller.h"
#include "save/player_prefs_x.h"
#include "savemaker/headless_game.h"

namespace savemaker {
namespace {

namespace fs = std::filesystem;
namespace AC = world::AC;
using save::GameState;
using save::PlayerPrefsX;
using Names = std::set<std::string>;

// The solver may need to walk there, and to open a closeup, before it performs a step.
constexpr int kMostCallsPerStep = 5;

// "MG_004", "HOS_006" ...
void CollectReplays(const engine::Node& node, Names& replays) {
  if (const std::string* file = node.Find("saveFile")) replays.insert(fs::path(*file).filename());
  for (const engine::Node& child : node.children) CollectReplays(child, replays);
}

// The hidden-object scene that a step plays, or -1.
int SceneOf(int step) {
  const auto found = std::ranges::find(AC::kSceneSteps, step);
  return found == AC::kSceneSteps.end() ? -1 : static_cast<int>(found - AC::kSceneSteps.begin());
}

class StoryRecorder {
 public:
  explicit StoryRecorder(const fs::path& pack) : game_(pack, "saves/new_game") {
    CollectReplays(engine::Resources::LoadXml("scenes/ExtrasMenu"), replays_);
    // No phone call to begin with, and so no offer of the tutorial.
    PlayerPrefsX::SetBool("p0_gamestart", false);
    PlayerPrefsX::SetBool("p0_tutorialon", false);
    PlayerPrefsX::SetInt("p0_tutphase", -1);
    PlayerPrefsX::SetBool("difficulty_selected", true);
  }

  // Stops before the last step, which ends the game. Answers the replays' names.
  Names Run() {
    game_.Settle();
    for (int step = NextStep(), calls = 0; step < AC::NUMACTIONS - 1;) {
      if (step > recorded_ && HeadlessGame::controller().progress.curloc == AC::ACTION[step].location) Record(step);
      HeadlessGame::controller().solver.PerformNextAction();
      game_.Settle();
      calls = NextStep() > step ? 0 : calls + 1;
      if (calls == kMostCallsPerStep)
        throw std::runtime_error(fmt::format("the auto-solver is stuck at step {}", step));
      step = NextStep();
    }
    return replays_;
  }

 private:
  static int NextStep() { return HeadlessGame::controller().progress.NextStep(); }

  void Record(int step) {
    recorded_ = step;
    const int location = AC::ACTION[step].location;
    const int scene = SceneOf(step);
    const bool minigame = AC::ACTION[step].kind == AC::Minigame;
    if (!visited_.insert(location).second && !minigame && scene < 0) return;

    HeadlessGame::controller().saves.SaveGame(0);
    GameState state = PlayerPrefsX::gameState();
    state.allowSaving = true;
    state.SetValue("p0_curhos", std::to_string(scene));
    // Loading a debug save over a tester's profile must not take the name that allows it.
    state.SetValue(GameState::PROFILE_NAME_KEY, engine::Resources::Setting("cheat_mode_name"));
    state.Save(
        fmt::format("debug/{:03}_{}{:03}.xml", ++count_, scene < 0 ? "Loc" : "Hos", scene < 0 ? location : scene),
        true);

    const std::string replay =
        minigame ? fmt::format("MG_{:03}", world::LOC::LOCS[location].minigame) : fmt::format("HOS_{:03}", scene);
    if (!replays_.contains(replay)) return;
    state.SetValue(GameState::PROFILE_NAME_KEY, GameState::DEFAULT_PLAYER_NAME);
    state.SetValue("extrasMode", "1");
    state.Save("replays/" + replay + ".xml", true);
  }

  HeadlessGame game_;
  Names replays_;
  std::set<int> visited_;
  int recorded_ = -1;
  int count_ = 0;
};

}  // namespace

void WriteStorySaves(const fs::path& pack) {
  for (const char* folder : {"debug", "replays", "previews"}) {
    fs::remove_all(pack / "saves" / folder);
    fs::create_directories(pack / "saves" / folder);
  }
  const Names replays = StoryRecorder(pack).Run();
  for (const std::string& replay : replays) {
    HeadlessGame game(pack, "saves/replays/" + replay);
    game.Settle();
    game.SavePicture(pack / "saves/previews" / (replay + ".jpg"));
  }
  fs::remove(pack / "saves/global.xml");  // where the game noted its rating prompts
}

}  // namespace savemaker
