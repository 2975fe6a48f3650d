// A new game's progress, written by the game's save routine.
#include "savemaker/starting_saves.h"

#include "engine/application.h"
#include "game/progress.h"
#include "platform/headless/headless_platform.h"
#include "save/player_prefs_x.h"

namespace savemaker {

using save::GameState;
using save::PlayerPrefsX;

// Fills one Progress and writes it twice, so both files start the same new game under the default
// player name.
void WriteStartingSaves(const std::filesystem::path& pack) {
  platform::HeadlessPlatform platform(pack, pack / "saves");
  const engine::Application application(platform);

  game::Progress progress;
  progress.Reset();
  progress.valid = true;
  // The story run begins from new_game.xml and overrides these two, setting p0_tutorialon to false
  // and p0_tutphase to -1.
  progress.tutorialon = true;
  progress.tutphase = 0;

  for (const char* file : {"new_game.xml", "default.xml"}) {
    // Init comes first in each pass, since the calls below name no file and work on the current
    // state.
    PlayerPrefsX::Init(GameState(file));
    PlayerPrefsX::gameState().CreateEmpty();
    PlayerPrefsX::SetString(GameState::PROFILE_NAME_KEY, GameState::DEFAULT_PLAYER_NAME);
    progress.Save(0);
    PlayerPrefsX::Save();
  }
}

}  // namespace savemaker
