// What the built-in menus share: the rule for their buttons, and the three volume sliders.
#pragma once

#include <initializer_list>
#include <optional>

#include "engine/handle.h"
#include "game/stage.h"

namespace media {
class GuiHSlider;
}

namespace game {

class GameController;

inline constexpr int kMenuClick = 1;

// Lights the first of the buttons that is under the pointer. Answers it if it was clicked.
std::optional<Sprite> PollButtons(GameController& gc, std::initializer_list<Sprite> buttons);
void Show(std::initializer_list<Sprite> sprites);
void Hide(std::initializer_list<Sprite> sprites);

class VolumeSliders {
 public:
  enum class Effects { FollowAtOnce, PlaySampleAtRest };

  explicit VolumeSliders(GameController& gc) : gc_(gc) {}

  // The rectangles are in design pixels.
  void Open(const engine::Rect& music, const engine::Rect& ambience, const engine::Rect& effects);
  // Hands a moved slider's value to its channel.
  void Follow(Effects effects);
  // Takes the three values and stores the settings.
  void Close();

 private:
  GameController& gc_;
  engine::Handle<media::GuiHSlider> HSMvol, HSAvol, HSSvol;
};

}  // namespace game
