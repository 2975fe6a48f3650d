// The hidden-object scenes. Where their objects lie (HOSPIECES) comes from the content pack (world/outlines.h).
#pragma once

#include <array>

namespace world::HOS {

inline constexpr int NUMHOS = 16;
inline constexpr int MAXHO = 16;
inline constexpr int HOSROWS = 4;
inline constexpr int HOSCOLS = 4;
inline constexpr int NUMMHOVARS = 3;
inline constexpr int NUMMYSTERYHO = 44;

// The item that each scene awards.
inline constexpr std::array<int, NUMHOS> HOSOBJ = {2, 11, 9, 89, 87, 18, 13, 85, 86, 24, 23, 43, 40, 49, 42, 74};

// An object that is listed by a riddle before its plain name.
struct MysteryObject {
  int scene;
  int object;
};

// clang-format off
inline constexpr std::array<MysteryObject, NUMMYSTERYHO> MYSTERYHO = {{
    { 0,  2},  // 0
    { 0, 10},  // 1
    { 1,  0},  // 2
    { 1,  8},  // 3
    { 1, 14},  // 4
    { 2,  1},  // 5
    { 2,  4},  // 6
    { 2, 15},  // 7
    { 3,  2},  // 8
    { 3,  4},  // 9
    { 3, 13},  // 10
    { 4,  5},  // 11
    { 4, 10},  // 12
    { 4, 12},  // 13
    { 5,  3},  // 14
    { 5,  5},  // 15
    { 5, 12},  // 16
    { 7,  4},  // 17
    { 7,  8},  // 18
    { 7, 12},  // 19
    { 8,  3},  // 20
    { 8, 11},  // 21
    { 8, 15},  // 22
    { 9,  2},  // 23
    { 9,  5},  // 24
    { 9, 15},  // 25
    {10,  6},  // 26
    {10,  8},  // 27
    {10, 13},  // 28
    {11,  4},  // 29
    {11,  9},  // 30
    {11, 13},  // 31
    {12,  9},  // 32
    {12, 10},  // 33
    {12, 11},  // 34
    {13,  4},  // 35
    {13,  5},  // 36
    {13,  6},  // 37
    {14,  3},  // 38
    {14,  6},  // 39
    {14,  9},  // 40
    {15,  1},  // 41
    {15,  8},  // 42
    {15, 15},  // 43
}};
// clang-format on

// The object's row of MYSTERYHO, or -1.
constexpr int MysteryRow(int scene, int object) {
  for (int row = 0; row < NUMMYSTERYHO; ++row) {
    if (MYSTERYHO[row].scene == scene && MYSTERYHO[row].object == object) return row;
  }
  return -1;
}

}  // namespace world::HOS
