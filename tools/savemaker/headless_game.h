// The game, running from a save on the headless platform, with saving switched off.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/application.h"
#include "platform/headless/headless_platform.h"

namespace game {
class GameController;
}

namespace savemaker {

class HeadlessGame {
 public:
  // `save` is a resource name. Whatever is written goes to the pack's folder "saves".
  HeadlessGame(const std::filesystem::path& pack, std::string_view save);

  // Good until the next Settle: a story video brings a new one.
  static game::GameController& controller();

  // Runs until the player could act, putting the phone and any dialog away. Throws when that never comes about.
  void Settle();
  // The screen without the interface, 1024 by 768.
  void SavePicture(const std::filesystem::path& file);

 private:
  void ClickPhone();

  platform::HeadlessPlatform platform_;
  engine::Application application_;
};

}  // namespace savemaker
