// The tutorial: the question whether it is wanted, and its messages with their arrows.
#pragma once

#include <array>
#include <vector>

#include "game/built_in_gui.h"
#include "game/lessons.h"
#include "game/stage.h"

namespace game {

class GameController;

// The swing of an arrow that points in each direction.
inline constexpr float TUTARROWMOVEDELTA = 20;
inline constexpr std::array<Vec2, 6> TUTARROWMOVEVEC = {{
    {0, -TUTARROWMOVEDELTA},
    {-TUTARROWMOVEDELTA, TUTARROWMOVEDELTA},
    {-TUTARROWMOVEDELTA, 0},
    {TUTARROWMOVEDELTA, 0},
    {TUTARROWMOVEDELTA, TUTARROWMOVEDELTA},
    {0, TUTARROWMOVEDELTA},
}};
inline constexpr float TUTARROWMOVEDUR = 0.3f;

// The pulsing arrow of the tutorial and the hints. Its frames point in the directions of TUTARROWMOVEVEC.
Sprite CreateArrow(const Stage& stage, const AlbumHandle& album);
void SwingArrow(Sprite arrow, int direction, Vec2 at, Vec2 swing);

class Tutorial {
 public:
  explicit Tutorial(GameController& gc) : gc_(gc) {}

  void Init();

  // The handler of SS_TUTORIAL.
  void FM_Playing_Tutorial();

  void ShowTutorialMsg(int tutmsg);
  void ClearTMsg();
  // Takes the message off the screen but remembers it, to be shown again.
  void Suspend();
  // On arrival: shows whichever message belongs to the new place.
  void Resume();
  // An arrow that points into the location is put away while a closeup covers that.
  void CoverArrows();
  void UncoverArrows();
  // If that message is the current one, clears it and goes on to `next_phase`.
  void Advance(int tutmsg, int next_phase);
  // Goes on once the player has taken the bank card in hand, as asked.
  void WatchHand();
  // Whether that message is on the built-in panel, where a click dismisses it.
  bool PanelShows(int tutmsg) const;
  bool ArrowsShow(int tutmsg) const;

  Sprite spTMSGBG, spSkipTutorialCM;

 private:
  void Ask();
  int ReadPanelAnswer();
  void PlaceArrows(int tutmsg);
  void ShowPanel(int tutmsg);
  void PointToReception();
  void TurnOff();

  GameController& gc_;
  std::array<Sprite, 2> spTutArrow;
  bool arrows_covered_ = false;
  Sprite spTutorialYesNo, spTutorialYesBtn, spTutorialNoBtn;
  std::vector<Label> glTMsg;
};

}  // namespace game
