// Minigame 19: the carousel.
#include "game/minigames/carousel.h"

#include <fmt/core.h>

namespace game {
namespace {

// Shows one horse at a time and lets a pull of the lever slide the next one in, until the horse
// with the ornament stands in front and the ornament can be taken. Play starts the phases, and
// Result carries them out, from the pull through the slide to the clean-up. The saved number of
// the front horse decides whether the ornament shows, can be clicked and is hinted at. It changes
// only when the slide is over.
constexpr MG::Box kLever{128, 512, 860, 400};  // it turns about its centre, below the picture's edge
constexpr Vec2 kLeverKnob{924, 431};
constexpr MG::Box kOrnament{MG::MG19_ORNAMENTSIZE.x, MG::MG19_ORNAMENTSIZE.y, MG::MG19_ORNAMENTPOS.x,
                            MG::MG19_ORNAMENTPOS.y};
constexpr int kFirstHorse = 3;  // three pulls away from the ornament
constexpr Vec2 kInFront{0, 88};
constexpr Vec2 kOneHorse{1024, 0};  // from one horse to the next

constexpr int kHorseSound = 140;  // each horse has its own
constexpr int kLeverSound = 144;

// These follow kCheck directly, because the waits in Result name no phase and lead on to the next
// number.
enum Phase { kTurn = Minigame::kCheck + 1, kTurned };

}  // namespace

void Carousel::Setup() { saved_.mg19_curhorse = kFirstHorse; }

Sprite Carousel::MakeHorse(int horse) {
  return MakePiece(fmt::format("minigames/mg19/horse{0}", horse), {1024, 512}, kInFront);
}

void Carousel::Build() {
  mg19_nexttwinkle = false;
  spMG19_CurHorse = MakeHorse(saved_.mg19_curhorse);
  spMG19_Ornament = MakePiece("minigames/mg19/gateornament", kOrnament);
  spMG19_Ornament->SetShown(OrnamentInFront() && !Finished());
  spMG19_Mask = MakePiece("minigames/mg19/mask", {1024, 256}, {0, 0});
  spMG19_Lever =
      s_.MakeSprite("minigames/mg19/lever", kLever.size(), kLever.centre(), {.album = In::Board, .centred = true});
}

Vec2 Carousel::HintSpot() const { return OrnamentInFront() ? kOrnament.centre() : kLeverKnob; }

std::optional<BoardTwinkle> Carousel::NextTwinkle() {
  // The lever's centre is at y 400 + 512 / 2 = 656, so its twinkle is placed 30 below the top
  // instead, at (924, 430), close to the knob.
  const Vec2 spot = mg19_nexttwinkle ? kOrnament.centre() : Vec2{kLever.centre().x, kLever.y + 30};
  // With the ornament in front the twinkles alternate between lever and ornament. Otherwise the
  // flag stays false and the lever gets them all.
  mg19_nexttwinkle = !mg19_nexttwinkle && OrnamentInFront();
  return BoardTwinkle{.spot = spot, .turn = 360};
}

bool Carousel::Play() {
  if (PointerOn(spMG19_Lever, kLever)) {
    if (!Pressed()) return true;
    s_.Sound(kLeverSound);
    return Begin(kCheck);
  }
  // Pointing at the ornament is enough for true. Begin is reached only on a press.
  return OrnamentInFront() && PointerIn(kOrnament) && (!Pressed() || Begin(kSpecialEvent));
}

Step Carousel::Result(int phase) {
  switch (phase) {
    case kCheck:
      // Wraps round: with four horses, 3 is followed by 0.
      mg19_newhorse = (saved_.mg19_curhorse + 1) % MG::MG19_NUMHORSES;
      spMG19_NewHorse = MakeHorse(mg19_newhorse);
      spMG19_NewHorse->Disable();
      // The new horse is made after the mask and the lever, so it has to be moved behind them.
      s_.SendToBack(spMG19_NewHorse);
      spMG19_Lever->Rotate(0, 20, 0.4f, SAEB_PINGPONG1);
      return s_.Wait(0.4f);
    case kTurn:
      s_.Sound(kHorseSound + mg19_newhorse);
      spMG19_CurHorse->Move(kInFront, kInFront + kOneHorse, MG::MG19_MOVEDUR);
      spMG19_NewHorse->Enable();
      // Starts one picture's width to the left and moves as long as the old horse does, so the two
      // stay 1024 apart all the way.
      spMG19_NewHorse->Move(kInFront - kOneHorse, kInFront, MG::MG19_MOVEDUR);
      if (mg19_newhorse == MG::MG19_ORNAMENTHORSE) {
        spMG19_Ornament->Enable();
        spMG19_Ornament->Move(kOrnament.corner() - kOneHorse, kOrnament.corner(), MG::MG19_MOVEDUR);
      } else if (OrnamentInFront()) {
        s_.MoveBy(spMG19_Ornament, kOneHorse, MG::MG19_MOVEDUR, SAEB_DISABLE);
      }
      return s_.WaitForMoves(In::Board);
    case kTurned:
      s_.Destroy(spMG19_CurHorse);
      spMG19_CurHorse = spMG19_NewHorse;
      saved_.mg19_curhorse = mg19_newhorse;
      mg19_nexttwinkle = false;
      return s_.Finish();

    case kSpecialEvent:
      spMG19_Ornament->Disable();
      s_.MarkDone({AC::AC_MG_019});
      return s_.Award(Item::Tulip);
    case kSolveAtOnce:
    default:
      return s_.Goto(kSpecialEvent);
  }
}

}  // namespace game
