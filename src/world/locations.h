// The locations: how they connect, and what sounds and drifts through each.
#pragma once

#include <array>
#include <cstddef>

namespace world::LOC {

// Holds one constant row for each location and splits the table into one array per column at
// compile time. A location's number is its row in LOCS and its index in each of these arrays, and
// the exits of LD::LOCDETS use the same numbers. The data is the state at a new game and never
// changes here, so progress has to be kept elsewhere. Numbers that may be -1 should pass
// IsLocation before they index a table.
inline constexpr int NUMLOCS = 104;

// -1 means none in every column.
struct Location {
  // Zero is a real minigame (location 41), so compare with -1. The numbers 0 to 16, 18, 19 and 21
  // each occur in one row.
  int minigame;
  bool accessible;  // at a new game
  // Is 1 or 2 in every row.
  int music;
  int ambient;
  // One fixed target, however the player came: location 16 is entered from 14 and from 38 but
  // leads back to 14. Locations 34, 35, 36, 45 and 38 have -1 and lead on by exits, in that order,
  // to 16.
  int back;  // where the back button leads
  // Zero is a kind of fog too, as in location 1, so a plain truth test would drop it and accept
  // -1.
  int fog;
};

// clang-format off
inline constexpr std::array<Location, NUMLOCS> LOCS = {{
    {-1,  true, 1,  1,  -1,  2},  // 0
    {-1, false, 1,  1,   0,  0},  // 1
    {-1, false, 1,  1,   0,  2},  // 2
    {-1,  true, 1, -1,   0, -1},  // 3
    {-1,  true, 1, -1,   3, -1},  // 4
    {-1, false, 1, -1,   3, -1},  // 5
    {-1, false, 2,  1,  -1,  2},  // 6
    {-1,  true, 1,  1,   1,  0},  // 7
    {-1,  true, 1,  1,  -1, -1},  // 8
    {-1,  true, 1,  1,  -1, -1},  // 9
    {-1, false, 1,  6,   7,  2},  // 10
    {-1,  true, 1, -1,  -1, -1},  // 11
    {-1,  true, 1,  2,  25,  2},  // 12
    {-1, false, 1, -1,   5, -1},  // 13
    {-1, false, 1,  1,   2,  0},  // 14
    {-1, false, 1,  1,   2,  1},  // 15
    {-1, false, 1,  1,  14,  0},  // 16
    {-1,  true, 1,  1,  14, -1},  // 17
    {19,  true, 1, -1,  16, -1},  // 18
    {-1,  true, 1,  1,  15,  1},  // 19
    {-1,  true, 1,  2,  -1, -1},  // 20
    {-1,  true, 1, -1,  -1, -1},  // 21
    {-1,  true, 1,  2,  12,  2},  // 22
    {-1,  true, 1,  2,  15,  0},  // 23
    {-1,  true, 1, -1,  13, -1},  // 24
    {-1,  true, 1,  2,  15,  0},  // 25
    {-1,  true, 1,  4,  25,  0},  // 26
    {-1,  true, 1,  2,  43,  0},  // 27
    { 6,  true, 1,  2,  51, -1},  // 28
    { 4,  true, 1,  2,  22, -1},  // 29
    {-1,  true, 1,  2,  12,  2},  // 30
    {-1,  true, 1,  2,  30,  2},  // 31
    {-1,  true, 1,  2,  -1, -1},  // 32
    {-1,  true, 1,  2,  31,  2},  // 33
    {-1,  true, 1,  5,  -1,  2},  // 34
    {-1,  true, 1,  5,  -1,  2},  // 35
    {-1,  true, 1,  5,  -1,  2},  // 36
    { 5,  true, 1,  2,  33, -1},  // 37
    {-1,  true, 1, -1,  -1,  2},  // 38
    {-1,  true, 1,  1,   2, -1},  // 39
    {-1, false, 1, 10,  19, -1},  // 40
    { 0,  true, 1,  1,  16, -1},  // 41
    {-1, false, 1, 10,  40, -1},  // 42
    {-1,  true, 1,  2,  31,  2},  // 43
    {-1,  true, 1, 10,  40, -1},  // 44
    {18,  true, 1, 11,  -1,  2},  // 45
    { 1,  true, 1,  9,  16, -1},  // 46
    {-1,  true, 1,  2,  -1, -1},  // 47
    { 2,  true, 1, 10,  42, -1},  // 48
    {21,  true, 1, 10,  25, -1},  // 49
    {-1, false, 1, 10,  48, -1},  // 50
    {-1,  true, 1,  2,  43,  2},  // 51
    {-1, false, 1,  2,  23,  2},  // 52
    {-1,  true, 1,  2,  -1, -1},  // 53
    { 3,  true, 1,  2,  27, -1},  // 54
    {-1,  true, 2, -1,   6, -1},  // 55
    {-1,  true, 2, -1,   6, -1},  // 56
    {-1, false, 2, -1,   6, -1},  // 57
    {-1,  true, 2, -1,   6, -1},  // 58
    {-1,  true, 2, -1,  58, -1},  // 59
    {-1,  true, 2, -1,  58, -1},  // 60
    {-1,  true, 2, -1,  -1, -1},  // 61
    {-1,  true, 2, -1,  67, -1},  // 62
    {-1,  true, 2,  1,  67, -1},  // 63
    {-1,  true, 2,  1,  67, -1},  // 64
    {-1,  true, 2, -1,  67, -1},  // 65
    { 7,  true, 2, -1,  65, -1},  // 66
    {-1,  true, 2,  1,   6,  0},  // 67
    {-1,  true, 2,  1,  67, -1},  // 68
    { 8,  true, 2,  1,  68, -1},  // 69
    {-1,  true, 2,  1,  68, -1},  // 70
    {-1,  true, 2, -1,  70, -1},  // 71
    { 9,  true, 2, -1,  71, -1},  // 72
    {-1,  true, 2, -1,  72, -1},  // 73
    {10,  true, 2, -1,  71, -1},  // 74
    {-1,  true, 2, -1,  71, -1},  // 75
    {-1,  true, 2,  3,  71, -1},  // 76
    {11,  true, 2,  3,  76, -1},  // 77
    {-1,  true, 2,  3,  76, -1},  // 78
    {12,  true, 2,  3,  76, -1},  // 79
    {-1,  true, 2,  3,  -1, -1},  // 80
    {-1,  true, 2, -1,  68, -1},  // 81
    {-1,  true, 2,  7,  -1, -1},  // 82
    {-1,  true, 2, -1,  84, -1},  // 83
    {-1,  true, 2, -1,  -1, -1},  // 84
    {-1,  true, 2,  7,  82, -1},  // 85
    {-1,  true, 2,  8,  85, -1},  // 86
    {13,  true, 2,  8,  86, -1},  // 87
    {-1,  true, 2,  8,  86, -1},  // 88
    {-1,  true, 2,  1,  70, -1},  // 89
    {-1,  true, 2,  1,  89, -1},  // 90
    {14,  true, 2, -1,  90, -1},  // 91
    {-1,  true, 2, 13,  97, -1},  // 92
    {15,  true, 2, -1,  94, -1},  // 93
    {-1,  true, 2, -1,  89, -1},  // 94
    {-1,  true, 2,  7,  70, -1},  // 95
    {-1,  true, 2, -1,  70, -1},  // 96
    {-1,  true, 2, 12,  89, -1},  // 97
    {-1,  true, 2, 14,  97, -1},  // 98
    {-1, false, 2, -1, 100, -1},  // 99
    {-1,  true, 2, -1,  68, -1},  // 100
    {-1,  true, 2, 11,  97, -1},  // 101
    {16,  true, 2, -1, 100, -1},  // 102
    {-1,  true, 2, -1,  94, -1},  // 103
}};
// clang-format on

template <class T>
constexpr std::array<T, NUMLOCS> Column(T Location::*column) {
  // The element type follows from the member pointer, so a bool member gives an array of bool.
  std::array<T, NUMLOCS> values{};
  // Keeps the row order, so entry n belongs to location n: LOCBACK[12] is LOCS[12].back, which is
  // 25.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = LOCS[i].*column;
  return values;
}

inline constexpr auto LOCMG = Column(&Location::minigame);
// The starting values, to be copied into whatever state the game changes.
inline constexpr auto LOCACCESSIBLE = Column(&Location::accessible);
inline constexpr auto LOCMUSIC = Column(&Location::music);
inline constexpr auto LOCAMBIENT = Column(&Location::ambient);
inline constexpr auto LOCBACK = Column(&Location::back);
inline constexpr auto FOG = Column(&Location::fog);

// Accepts 0 to 103 and turns down both -1 and a negative script number such as -524. It checks the
// range alone and doesn't say whether the location is accessible.
constexpr bool IsLocation(int number) { return number >= 0 && number < NUMLOCS; }

}  // namespace world::LOC
