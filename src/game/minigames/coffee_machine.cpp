// Minigame 8: the coffee machine.
#include "game/minigames/coffee_machine.h"

#include <algorithm>

#include <fmt/core.h>

namespace game {
namespace {

// Lets the player light one lamp each for sugar, milk and coffee and brews as soon as all three
// are chosen. Groups() ties the lamps of each row to its choice in the saved state, and the other
// methods work through it. Play records a choice and begins Result, which shows the brewing video,
// the cup and the green lamp and then switches the machine off until mg8_active is set again.
constexpr int kCupImage = 0;
constexpr int kCupDetail = 246;
constexpr int kNoChoice = -1;

constexpr int kButtonSound = 187;
constexpr int kReadySound = 188;

enum Phase { kBrew = Minigame::kCheck + 1, kBrewed, kFinish };

}  // namespace

// The groups are views: chosen refers to the saved value, so writing through even a const Group
// changes the saved state. Their order has to match MG8_SOL, which ChooseSolution reads in step.
std::array<CoffeeMachine::Group, 3> CoffeeMachine::Groups() {
  return {{{"minigames/mg8/sugar{0}", MG::MG8_SUGARCORS, spMG8_Sugar, saved_.mg8_sugarchosen},
           {"minigames/mg8/milk{0}", MG::MG8_MILKCORS, spMG8_Milk, saved_.mg8_milkchosen},
           {"minigames/mg8/coffee{0}", MG::MG8_COFFEECORS, spMG8_Coffee, saved_.mg8_coffeechosen}}};
}

// Not `mg_done`: a coffee that the zookeeper turns down opens the walkthrough step again.
bool CoffeeMachine::Finished() const { return saved_.limgshow[kCupImage] || s_.IsDone(AC::AC_MG_008); }

// Walks the rows with what is left of i. If the first row had 3 lamps, 4 would become 1, the
// second lamp of the next row. An index past the end gives an empty Sprite.
Sprite CoffeeMachine::Lamp(int i) {
  for (const Group& group : Groups()) {
    if (i < std::ssize(group.lamps)) return group.lamps[i];
    i -= static_cast<int>(group.lamps.size());
  }
  return {};
}

void CoffeeMachine::Setup() {
  for (const Group& group : Groups()) group.chosen = kNoChoice;
  saved_.mg8_active = false;
}

void CoffeeMachine::Build() {
  for (const Group& group : Groups()) {
    for (int i = 0; Sprite & lamp : group.lamps) {
      lamp = MakePiece(fmt::format(fmt::runtime(group.textures), i), group.places[i]);
      ++i;
    }
  }
  ShowChoices(saved_.mg8_active);
  spMG8_RedLamp = MakeHiddenPiece("minigames/mg8/RedLamp", {45, 45}, {579, 192});
  spMG8_GreenLamp = MakePiece("minigames/mg8/GreenLamp", {45, 45}, {656, 192});
  spMG8_GreenLamp->SetShown(saved_.ldetshow[kCupDetail]);
}

void CoffeeMachine::ShowChoices(bool shown) {
  for (const Group& group : Groups()) {
    // kNoChoice is -1 and matches no index, so such a row stays dark.
    for (int i = 0; const Sprite& lamp : group.lamps) lamp->SetShown(i++ == group.chosen && shown);
  }
}

void CoffeeMachine::ChooseSolution() {
  for (int i = 0; const Group& group : Groups()) group.chosen = MG::MG8_SOL[i++];
  ShowChoices(true);
}

bool CoffeeMachine::Play() {
  if (!saved_.mg8_active) return false;
  const auto groups = Groups();
  for (const Group& group : groups) {
    const auto lamp = FirstOf(static_cast<int>(group.places.size()),
                              [&](int i) { return i != group.chosen && PointerIn(group.places[i]); });
    if (!lamp) continue;
    if (!Pressed()) return true;
    s_.Sound(kButtonSound);
    group.chosen = *lamp;
    ShowChoices(true);
    const bool complete = std::ranges::none_of(groups, [](const Group& each) { return each.chosen == kNoChoice; });
    // An incomplete choice just answers true; Begin is called when no row is left open.
    return !complete || Begin(kCheck);
  }
  return false;
}

Step CoffeeMachine::Result(int phase) {
  switch (phase) {
    case kCheck:
      return s_.Wait(0.5f);
    case kBrew:
      HideWidgets();
      spMG8_RedLamp->Enable();
      spMG8_RedLamp->Fade(0, 1, 0.5f, SAEB_PINGPONG);
      s_.PlayVideo("mg8_coffee", {504, 272}, kHeldClip);
      return s_.WaitForVideo();
    case kBrewed:
      s_.ShowImage(kCupImage);
      return s_.Next();
    case kFinish:
      spMG8_RedLamp->StopFade();
      spMG8_RedLamp->Disable();
      spMG8_GreenLamp->Enable();
      s_.Sound(kReadySound);
      s_.ShowDetails({kCupDetail});
      ShowChoices(false);
      saved_.mg8_active = false;
      return Win(AC::AC_MG_008);

    case kSkip:
      ChooseSolution();
      return s_.Goto(kCheck);
    case kSolveAtOnce:
    default:
      ChooseSolution();
      // Joins after the brewing, so neither the red lamp nor the video starts.
      return s_.Goto(kBrewed);
  }
}

}  // namespace game
