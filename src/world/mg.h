// The minigames' tables: where their pieces lie (design pixels, y down), how long things take (seconds) and their
// solutions.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include <glm/vec2.hpp>

#include "world/point.h"

namespace world::MG {

template <class T, std::size_t Rows, std::size_t Columns>
using Grid = std::array<std::array<T, Columns>, Rows>;

// A picture's frame size and its upper-left corner.
struct Box {
  float width, height, x, y;

  constexpr glm::vec2 size() const { return {width, height}; }
  constexpr glm::vec2 corner() const { return {x, y}; }
  constexpr glm::vec2 centre() const { return {x + width / 2, y + height / 2}; }
};

// The two places of a shooting-gallery target.
struct Target {
  glm::vec2 hidden, raised;
};

// A clickable polygon, made of the first `count` points.
struct Outline {
  int count;
  std::array<Point, 7> points;

  constexpr std::span<const Point> polygon() const { return std::span(points).first(count); }
};

// The order of the four steering buttons of the crane and of the maze, and the step that each stands for.
enum Direction { kLeft, kRight, kUp, kDown, kNumDirections };
inline constexpr std::array<glm::ivec2, kNumDirections> kDirections{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

inline constexpr int NUMMINIGAMES = 22;  // numbers 17 and 20 have no minigame

constexpr std::array<bool, NUMMINIGAMES> FlagsOf(std::initializer_list<int> minigames) {
  std::array<bool, NUMMINIGAMES> flags{};
  for (int minigame : minigames) flags[minigame] = true;
  return flags;
}

// Playable from the start; the others wait for an item.
inline constexpr auto MG_SOLVABLE = FlagsOf({7, 8, 9, 13, 14, 15, 19});
// Has an info sheet.
inline constexpr auto MG_INFOEXISTS = FlagsOf({0, 1, 2, 4, 5, 6, 9, 10, 11, 12, 13, 15, 16, 18, 21});

// The timed rounds get easier with each one that is lost, up to this many.
inline constexpr int kMostRoundsCounted = 10;

// 0: the mole hammer.
inline constexpr float MG0_TIME = 30;
inline constexpr float MG0_INTERVAL = 0.9f;  // between two moles, at first
inline constexpr int MG0_WINSCORE = 20;
inline constexpr float MG0_MOLEMOVEDUR = 0.2f;
inline constexpr float MG0_MOLEUPDUR = 0.9f;
inline constexpr std::array<glm::vec2, 5> MG0_MOLECOR{{{74, 123}, {385, 124}, {669, 124}, {213, 294}, {563, 295}}};
inline constexpr std::array<glm::vec2, 5> MG0_HOLECENTER{{{215, 266}, {512, 266}, {800, 266}, {339, 418}, {695, 418}}};
inline constexpr float MG0_HOLERADSQ = 3600;

// 1: the claw crane. The claw runs from -1 (left) to 1 and from 0 (back) to 1, in perspective.
inline constexpr float MG1_CCX = 498;   // middle of the rails
inline constexpr float MG1_CY0 = 103;   // height of the back rail
inline constexpr float MG1_CXL0 = 286;  // half the length of the back rail
inline constexpr float MG1_CXD = 84;    // the front rail reaches this much further
inline constexpr float MG1_CYD = 50;    // and lies this much lower
inline constexpr float MG1_DX = 0.5f;   // per second
inline constexpr float MG1_DY = 0.5f;
inline constexpr float MG1_MINSCALE = 0.7f;       // at the back
inline constexpr float MG1_VERTMOVE = 200;        // the drop, at scale 1
inline constexpr glm::vec2 MG1_BEARVECTOR{0, 0};  // where a toy hangs, from the claw's pivot
inline constexpr glm::vec2 MG1_PRIZEVECTOR{30, 55};
inline constexpr std::array<Box, 4> MG1_BUTTONS{
    {{51, 43, 334, 457}, {51, 43, 401, 457}, {51, 43, 624, 457}, {51, 43, 557, 457}}};
inline constexpr Box MG1_GRABBUTTON{67, 47, 470, 449};

// 2: the mechanisms.
inline constexpr std::array<Box, 5> MG2_MECHCORS{{
    {159, 223, 503, 255},
    {203, 275, 0, 325},
    {321, 279, 703, 321},
    {66, 154, 339, 402},
    {105, 87, 551, 57},
}};
inline constexpr std::array<int, 5> MG2_MECHLASTFRAME{3, 3, 5, 4, 5};

// 3: the symbol dials.
inline constexpr int MG3_SYMW = 128;
inline constexpr int MG3_SYMH = 128;
inline constexpr int MG3_NUMSYMBOLS = 8;
inline constexpr std::array<glm::vec2, 6> MG3_DETCORS{
    {{424, 193}, {605, 193}, {782, 193}, {424, 375}, {605, 375}, {782, 375}}};
inline constexpr float MG3_DETRADSQ = 3600;
inline constexpr std::array<glm::vec2, 6> MG3_SYMCORS{
    {{361, 128}, {541, 128}, {721, 128}, {361, 313}, {541, 313}, {721, 313}}};
inline constexpr std::array<int, 6> MG3_SOL{1, 0, 4, 6, 1, 3};

// 4: the tile row.
inline constexpr int MG4_NUMTILES = 8;
inline constexpr int MG4_NUMLEVELS = 3;
inline constexpr int MG4_TILEW = 96;
inline constexpr int MG4_TILEH = 96;
inline constexpr std::array<glm::vec2, 8> MG4_TILECORS{
    {{168, 209}, {257, 209}, {345, 209}, {432, 209}, {520, 209}, {609, 209}, {697, 209}, {784, 209}}};
inline constexpr Grid<int, 3, 8> MG4_LEVELS{{
    {1, 0, 1, 1, 0, 0, 1, 1},
    {0, 1, 1, 0, 0, 1, 1, 0},
    {1, 0, 1, 1, 0, 0, 1, 1},
}};

// 5: the tile grid.
inline constexpr int MG5_NUMROWS = 3;
inline constexpr int MG5_NUMCOLUMNS = 4;
inline constexpr int MG5_TILEW = 64;
inline constexpr int MG5_TILEH = 64;
inline constexpr int MG5_NUMLEVELS = 3;
inline constexpr Grid<glm::vec2, 3, 4> MG5_TILECORS{{
    {{{360, 117}, {435, 117}, {509, 117}, {584, 117}}},
    {{{360, 192}, {435, 192}, {509, 192}, {584, 192}}},
    {{{360, 264}, {435, 264}, {509, 264}, {584, 264}}},
}};
inline constexpr std::array<Grid<int, 3, 4>, 3> MG5_LEVELS{{
    {{{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 0, 0}}},
    {{{1, 0, 1, 0}, {0, 0, 1, 1}, {0, 1, 1, 0}}},
    {{{1, 1, 0, 0}, {1, 1, 1, 1}, {0, 0, 1, 1}}},
}};

// 6: the plates and marbles.
inline constexpr int MG6_PLATEROWS = 3;
inline constexpr int MG6_PLATECOLUMNS = 3;
inline constexpr int MG6_MARBLEROWS = 4;
inline constexpr int MG6_MARBLECOLUMNS = 4;
inline constexpr float MG6_CENTER0X = 209;  // centre of the first plate
inline constexpr float MG6_CENTER0Y = 161;
inline constexpr float MG6_CDXY = 123;    // from plate to plate
inline constexpr float MG6_CIRCRAD = 87;  // the marbles circle at this radius
inline constexpr int MG6_PLATEW = 84;
inline constexpr int MG6_PLATEH = 84;
inline constexpr float MG6_PLATEDXY = 41;
inline constexpr int MG6_MARBLEW = 35;
inline constexpr int MG6_MARBLEH = 35;
inline constexpr float MG6_MARBLEDXY = 62;
inline constexpr int MG6_NUMCOLORS = 4;
inline constexpr float MG6_DETRADSQ = 2704;
inline constexpr float MG6_ROTSPEED = 1.4285715f;  // quarter turns per second

// 7: the shooting gallery.
inline constexpr float MG7_TIME = 30;
inline constexpr float MG7_INTERVAL = 1.2f;  // between two targets, at first
inline constexpr int MG7_WINSCORE = 15;      // the score to beat
inline constexpr float MG7_TARGETMOVEDUR = 0.2f;
inline constexpr float MG7_TARGETUPDUR = 1.2f;
inline constexpr glm::vec2 MG7_TIMETOPPOS{12, 112};
inline constexpr glm::vec2 MG7_TIMEBOTTOMPOS{12, 449};
inline constexpr std::array<glm::vec2, 14> MG7_TARGETSIZE{{
    {79, 122},
    {79, 122},
    {79, 122},
    {79, 122},
    {79, 122},  // the back row
    {91, 142},
    {91, 142},
    {91, 142},
    {91, 142},
    {91, 142},  // the middle row
    {141, 140},
    {141, 140},
    {141, 140},
    {141, 140},  // the front row
}};
inline constexpr std::array<Target, 14> MG7_TARGETCOR{{
    {{652, 203}, {652, 101}},
    {{558, 203}, {558, 101}},
    {{468, 203}, {468, 101}},
    {{384, 203}, {384, 101}},
    {{295, 203}, {295, 101}},
    {{661, 304}, {661, 202}},
    {{552, 304}, {552, 202}},
    {{449, 304}, {449, 202}},
    {{347, 304}, {347, 202}},
    {{248, 304}, {248, 202}},
    {{637, 426}, {637, 302}},
    {{439, 426}, {439, 302}},
    {{348, 426}, {348, 302}},
    {{204, 426}, {204, 302}},
}};
inline constexpr Box MG7_STARTBUTTON{179, 600, 845, 0};

// 8: the coffee machine.
inline constexpr int MG8_NUMCOFFEES = 8;
inline constexpr float MG8_LIGHTDUR = 0.12f;
inline constexpr std::array<Box, 4> MG8_SUGARCORS{{
    {32, 35, 338, 69},
    {29, 32, 372, 70},
    {30, 32, 402, 69},
    {30, 33, 432, 68},
}};
inline constexpr std::array<Box, 2> MG8_MILKCORS{{
    {30, 33, 483, 66},
    {31, 33, 515, 66},
}};
inline constexpr std::array<Box, 8> MG8_COFFEECORS{{
    {56, 40, 341, 184},
    {57, 39, 405, 184},
    {55, 40, 341, 282},
    {56, 39, 406, 283},
    {55, 39, 341, 382},
    {57, 39, 405, 382},
    {57, 39, 340, 481},
    {57, 40, 405, 481},
}};
inline constexpr std::array<int, 3> MG8_SOL{2, 1, 3};  // sugar, milk, coffee

// 9: the drawers.
inline constexpr int MG9_NUMPOSITIONS = 5;
// Row 5 * drawer + position.
inline constexpr std::array<Box, 20> MG9_DRAWERCORS{{
    {288, 64, 0, 170},   {288, 224, 0, 186},   {288, 272, 0, 186},   {288, 352, 0, 186},   {288, 400, 0, 186},
    {272, 48, 250, 184}, {288, 208, 234, 184}, {304, 272, 218, 184}, {320, 352, 202, 184}, {320, 400, 194, 184},
    {272, 48, 509, 182}, {288, 208, 509, 182}, {304, 272, 509, 182}, {304, 352, 511, 182}, {320, 400, 511, 182},
    {288, 48, 736, 182}, {288, 208, 736, 182}, {272, 272, 752, 182}, {272, 352, 752, 182}, {272, 400, 752, 182},
}};
// Either setting opens the lock.
inline constexpr Grid<int, 2, 4> MG9_SOL{{
    {2, 1, 3, 4},
    {2, 2, 2, 4},
}};

// 10: the safe buttons.
inline constexpr int MG10_NUMROWS = 4;
inline constexpr int MG10_NUMCOLUMNS = 4;
inline constexpr int MG10_TILEW = 42;
inline constexpr int MG10_TILEH = 42;
inline constexpr float MG10_FADEDUR = 0.2f;
inline constexpr Grid<glm::vec2, 4, 4> MG10_BUTTONCORS{{
    {{{480, 172}, {530, 172}, {580, 172}, {630, 172}}},
    {{{480, 222}, {530, 222}, {580, 222}, {630, 222}}},
    {{{480, 272}, {530, 272}, {580, 272}, {630, 272}}},
    {{{480, 322}, {530, 322}, {580, 322}, {630, 322}}},
}};
inline constexpr Grid<int, 4, 4> MG10_STARTPOS{{
    {1, 0, 0, 1},
    {0, 1, 0, 0},
    {1, 0, 1, 0},
    {0, 0, 1, 1},
}};

// 11: the microscope.
// Eyepiece, stage, bowl, the six plates, the pipette stand, the two bottles.
inline constexpr std::array<Outline, 12> MG11_DETS{{
    {4, {{{366, 115}, {482, 3}, {540, 51}, {424, 160}}}},
    {4, {{{348, 330}, {289, 261}, {439, 227}, {513, 286}}}},
    {7, {{{573, 520}, {542, 440}, {579, 389}, {669, 382}, {732, 415}, {742, 477}, {681, 538}}}},
    {4, {{{637, 257}, {661, 238}, {744, 263}, {717, 285}}}},
    {4, {{{730, 286}, {753, 265}, {843, 294}, {819, 319}}}},
    {4, {{{832, 319}, {854, 297}, {957, 329}, {938, 357}}}},
    {4, {{{588, 290}, {618, 269}, {702, 298}, {675, 323}}}},
    {4, {{{687, 325}, {713, 301}, {806, 333}, {783, 360}}}},
    {4, {{{796, 363}, {817, 338}, {925, 375}, {905, 404}}}},
    {4, {{{81, 488}, {196, 340}, {246, 360}, {130, 510}}}},
    {4, {{{60, 281}, {2, 88}, {83, 77}, {120, 259}}}},
    {4, {{{276, 183}, {252, 22}, {321, 15}, {323, 178}}}},
}};
inline constexpr std::array<Box, 6> MG11_PLATECORS{{
    {112, 48, 631, 237},
    {112, 48, 731, 267},
    {128, 64, 835, 296},
    {112, 64, 590, 264},
    {128, 64, 679, 296},
    {144, 64, 795, 337},
}};

// 12: the picture tiles.
inline constexpr int MG12_NUMROWS = 4;
inline constexpr int MG12_NUMCOLUMNS = 4;
inline constexpr int MG12_TILEW = 80;
inline constexpr int MG12_TILEH = 80;
inline constexpr float MG12_X0 = 269;
inline constexpr float MG12_Y0 = 110;
inline constexpr float MG12_FLYDUR = 0.5f;
// Where the screwdriver is drawn at each screw of the lid.
inline constexpr std::array<glm::vec2, 4> MG12_SCREWPOS{{{628, 17}, {618, -364}, {9, -366}, {-8, 16}}};

// 13: the quiz terminal.
// The digits 0 to 9, enter, delete.
inline constexpr std::array<Outline, 12> MG13_KEYDETS{{
    {4, {{{623, 455}, {621, 417}, {669, 417}, {676, 456}}}},
    {4, {{{106, 460}, {118, 417}, {172, 417}, {159, 462}}}},
    {4, {{{163, 457}, {177, 417}, {227, 416}, {219, 462}}}},
    {4, {{{222, 458}, {234, 416}, {284, 418}, {276, 461}}}},
    {4, {{{279, 461}, {289, 417}, {340, 417}, {333, 461}}}},
    {4, {{{336, 457}, {343, 415}, {400, 415}, {391, 460}}}},
    {4, {{{393, 456}, {399, 414}, {451, 413}, {449, 459}}}},
    {4, {{{453, 456}, {455, 415}, {504, 415}, {506, 458}}}},
    {4, {{{509, 455}, {510, 414}, {562, 414}, {563, 458}}}},
    {4, {{{565, 455}, {563, 413}, {616, 413}, {620, 456}}}},
    {5, {{{806, 542}, {800, 504}, {832, 455}, {905, 454}, {948, 543}}}},
    {4, {{{784, 451}, {779, 414}, {884, 414}, {899, 451}}}},
}};
inline constexpr float MG13_CURSORBLINKSPEED = 0.4f;
inline constexpr std::array<int, 12> MG13_KEYSOUND{228, 229, 228, 230, 229, 228, 230, 229, 228, 229, 231, 232};
inline constexpr std::array<int, 5> MG13_SOL{27, 60, 5, 44, 4};

// 14: the code keypad.
inline constexpr std::array<glm::vec2, 10> MG14_BUTTONPOS{{
    {522, 437},  // 0
    {450, 368},
    {523, 368},
    {594, 368},  // 1 to 3
    {450, 298},
    {522, 298},
    {594, 298},  // 4 to 6
    {451, 230},
    {521, 230},
    {593, 230},  // 7 to 9
}};
inline constexpr std::array<glm::vec2, 8> MG14_DIGITPOS{
    {{298, 112}, {340, 112}, {382, 112}, {425, 112}, {467, 112}, {509, 112}, {552, 112}, {593, 112}}};
inline constexpr std::array<int, 8> MG14_SOL{9, 4, 4, 6, 6, 0, 6, 3};

// 15: the symbol wheels.
inline constexpr std::array<glm::vec2, 6> MG15_SYMBOLPOS{
    {{139, 389}, {268, 389}, {398, 389}, {527, 389}, {656, 389}, {784, 389}}};
inline constexpr int MG15_NUMSYMBOLS = 10;
inline constexpr float MG15_FADEDUR = 0.05f;
inline constexpr std::array<int, 6> MG15_SOL{2, 9, 6, 7, 3, 0};

// 16: the valves.
inline constexpr std::array<glm::vec2, 9> MG16_VALVEPOS{
    {{86, 391}, {135, 391}, {182, 391}, {304, 391}, {348, 391}, {395, 391}, {496, 339}, {540, 339}, {585, 339}}};
// The foot of each water column.
inline constexpr std::array<glm::vec2, 3> MG16_WATERPOS{{{190, 309}, {332, 309}, {474, 309}}};
inline constexpr std::array<int, 9> MG16_VALVEVALUE{4, 2, 1, 4, 2, 1, 4, 2, 1};
inline constexpr std::array<int, 9> MG16_SOL{0, 1, 1, 1, 1, 0, 1, 0, 1};
inline constexpr float MG16_FADEDUR = 0.2f;

// 18: the chains.
inline constexpr int MG18_NUMCHAINS = 5;
inline constexpr float MG18_MOVEDUR = 1.0f;
inline constexpr std::array<int, 5> MG18_SOL{1, 3, 0, 4, 2};
inline constexpr std::array<glm::vec2, 5> MG18_CHAINSIZE{{{48, 336}, {64, 448}, {48, 416}, {32, 320}, {64, 464}}};
// When pulled.
inline constexpr std::array<glm::vec2, 5> MG18_CHAINPOS{{{208, 0}, {294, 0}, {424, 0}, {525, 0}, {854, 0}}};

// 19: the carousel.
inline constexpr int MG19_NUMHORSES = 4;
inline constexpr float MG19_MOVEDUR = 3.0f;
inline constexpr glm::vec2 MG19_ORNAMENTPOS{859, 36};
inline constexpr glm::vec2 MG19_ORNAMENTSIZE{128, 256};
inline constexpr int MG19_ORNAMENTHORSE = 2;

// 21: the ghost maze.
inline constexpr int MG21_LABWF = 16;  // in cells
inline constexpr int MG21_LABHF = 16;
inline constexpr float MG21_FW = 32;  // of one cell
inline constexpr float MG21_FH = 32;
inline constexpr int MG21_STARTROW = 15;
inline constexpr int MG21_STARTCOLUMN = 6;
inline constexpr int MG21_MAXGHOSTS = 3;
inline constexpr std::array<int, 3> MG21_NUMGHOSTS{2, 3, 3};  // by difficulty
inline constexpr float MG21_LABX = 126;
inline constexpr float MG21_LABY = 15;
inline constexpr float MG21_MOVEDUR = 0.2f;
inline constexpr std::array<Box, 4> MG21_BUTTONS{
    {{128, 128, 681, 217}, {128, 128, 893, 217}, {128, 128, 785, 110}, {128, 128, 785, 322}}};

}  // namespace world::MG
