// Minigame 16: the valves.
#include "game/minigames/valves.h"

#include <fmt/core.h>

#include "engine/object.h"
#include "engine/scenes.h"
#include "game/game_controller.h"

namespace game {
namespace {

// Lets the player turn valves that raise or lower the water in three columns, and starts the
// boiler when all valves stand right. The saved positions are the only source: WaterLevel derives
// the height from them and ShowState redraws everything. Play flips a valve and cross-fades it,
// then Result moves the water and compares. Both a solved board and a skip end in StartBoiler.
constexpr int kValves = MG::MG16_SOL.size();
constexpr int kColumns = MG::MG16_WATERPOS.size();
// Valves are numbered column by column: with nine valves and three columns, valve 4 belongs to 4 /
// 3, column 1.
constexpr int kValvesPerColumn = kValves / kColumns;
constexpr float kPixelsPerUnit = 23;

constexpr int kValveSound = 207;
constexpr int kSolvedSound = 208;

enum Phase { kCompare = Minigame::kCheck + 1, kFinish, kReplayEnds = 400 };

// A column of water is a picture one pixel high, stretched from its surface down to its foot.
Vec2 Surface(int column, float level) { return MG::MG16_WATERPOS[column] - Vec2{0, level}; }

}  // namespace

void Valves::Setup() { saved_.mg16_valves.fill(0); }

void Valves::Build() {
  for (int i = 0; i < kValves; ++i) {
    // Both positions lie on the same spot, and ShowState shows the one that applies.
    for (const int position : {0, 1}) {
      spMG16_Valves[i][position] =
          MakePiece(fmt::format("minigames/mg16/valve_{0:02}", i), kValveSize, MG::MG16_VALVEPOS[i], position);
    }
  }
  for (Sprite& water : spMG16_Water) water = MakePiece("minigames/mg16/water", {59, 1}, {0, 0});
  spMG16_Glass = MakePiece("minigames/mg16/mg16_glass", {372, 188}, {176, 130});
  // The water was made at the corner of the board and gets its place and height only here.
  ShowState();
}

// Gives the height in pixels. A position is 0 or 1, so a shut valve adds nothing; with 4 and 1
// open the sum is 5 units, or 115 pixels.
float Valves::WaterLevel(int column) const {
  int units = 0;
  for (int i = column * kValvesPerColumn; i < (column + 1) * kValvesPerColumn; ++i) {
    units += saved_.mg16_valves[i] * MG::MG16_VALVEVALUE[i];
  }
  return static_cast<float>(units) * kPixelsPerUnit;
}

void Valves::ShowState() {
  for (int i = 0; i < kValves; ++i) {
    for (const int position : {0, 1}) spMG16_Valves[i][position]->SetShown(position == saved_.mg16_valves[i]);
  }
  for (int column = 0; column < kColumns; ++column) {
    spMG16_Water[column]->SetPosVec(Surface(column, WaterLevel(column)));
    // The picture is one pixel high, so the scale is the height itself.
    spMG16_Water[column]->SetScale({1, WaterLevel(column)});
  }
}

bool Valves::Play() {
  const auto valve = FirstOf(kValves, [this](int i) { return PointerIn(kValveSize, MG::MG16_VALVEPOS[i]); });
  if (!valve) return false;
  if (!Pressed()) return true;
  if (!solvable()) {
    s_.Narrate(142);  // the boiler is cold
    return true;
  }
  s_.Sound(kValveSound);
  mg16_curvalve = *valve;
  // Taken before the valve turns, because kCheck needs the old height to start from and can no
  // longer derive it.
  mg16_curlevel = WaterLevel(*valve / kValvesPerColumn);
  int& position = saved_.mg16_valves[*valve];
  // Uses the old position for the picture that fades out, so the flip has to come after it.
  CrossFade(spMG16_Valves[*valve][position], spMG16_Valves[*valve][1 - position], MG::MG16_FADEDUR);
  position = 1 - position;
  return Begin(kCheck, s_.WaitForFades(In::Board));
}

Step Valves::Result(int phase) {
  switch (phase) {
    case kCheck: {
      const int column = mg16_curvalve / kValvesPerColumn;
      const float level = WaterLevel(column);
      // The surface moves and the height changes over the same second, which keeps the foot of the
      // column in place.
      spMG16_Water[column]->Move(Surface(column, mg16_curlevel), Surface(column, level), 1);
      spMG16_Water[column]->Scale({1, mg16_curlevel}, {1, level}, 1);
      return s_.WaitForMoves(In::Board);
    }
    case kCompare:
      // Comparing valves is as good as comparing levels, since no two settings of 4, 2 and 1 give
      // the same sum.
      if (saved_.mg16_valves != MG::MG16_SOL) return s_.Finish();
      s_.Sound(kSolvedSound);
      return s_.Wait(0.1f);
    case kFinish:
      return StartBoiler();
    case kReplayEnds:
      gc_.object().Destroy();
      engine::Scenes::Load("ExtrasMenu");
      return s_.HandedOver();

    // Sets valves and water at once, without movement, and names kFinish because it is not the
    // next number.
    case kSkip:
      saved_.mg16_valves = MG::MG16_SOL;
      ShowState();
      s_.Sound(kSolvedSound);
      return s_.Wait(0.1f).Then(kFinish);
    case kSolveAtOnce:
    default:
      UseInstantPath();
      return s_.Goto(kSkip);
  }
}

Step Valves::StartBoiler() {
  s_.FadeIn(s_.Image(195), 0.3f);
  s_.FlagImages({162, 195}, true);
  s_.ShowDetails({282});
  saved_.divaneedscream = true;
  // Called before the replay is looked at, so a replay is won like any other game.
  Step won = Win(AC::AC_MG_016);
  if (gc_.saves.extrasMode != kReplayEntered) return won;
  // No change of location follows that could end the replay.
  Begin(kReplayEnds);
  // Leaves the lit boiler in view for two seconds before kReplayEnds loads the menu.
  return s_.Wait(2).Then(kReplayEnds);
}

}  // namespace game
