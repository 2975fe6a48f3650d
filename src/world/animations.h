// What moves by itself in a location: sprite animations and videos.
#pragma once

#include <array>

namespace world::ANIM {

inline constexpr int NUMLOCANIMS = 3;
inline constexpr int NUMLOCVIDS = 42;

// Row n is the sprite sheet "Anim/LA<n>".
struct Animation {
  int width, height;  // of a frame
  int x, y;
  int first_frame, last_frame;
  int tenths;              // how long a play takes, in tenths of a second
  int min_wait, max_wait;  // seconds between plays; a negative min_wait loops without a pause
  bool shown;              // at a new game
  int scale_percent;
  int location;
};

// clang-format off
inline constexpr std::array<Animation, NUMLOCANIMS> LOCANIMS = {{
    {64, 64, 715, 333, 0,  1, 20, -1, 0,  true, 100,   0},  // 0
    {64, 64, 271, 411, 0, 15,  6, -1, 0,  true, 100, 101},  // 1
    {64, 32, 475, 164, 0,  3,  2,  3, 6, false, 100,   4},  // 2
}};
// clang-format on

// Row n is the video "lv<n>".
struct Video {
  int x, y;
  int min_wait, max_wait;  // seconds between plays; a negative min_wait loops without a pause
  bool shown;              // at a new game
  int scale_percent;
  int location;    // -1: placed by no location
  int first_wait;  // seconds after arrival
  bool alpha;
};

// clang-format off
inline constexpr std::array<Video, NUMLOCVIDS> LOCVIDS = {{
    {306,  46, -1,  0,  true, 100,  16, 0, false},  // 0
    {  0, 408, -1,  0,  true, 100,  36, 0, false},  // 1
    {206, 273, -1,  0,  true, 100,  26, 0, false},  // 2
    {448, 240, -1,  0,  true, 100,   7, 0, false},  // 3
    { 96,   0, -1,  0,  true, 100,  71, 0, false},  // 4
    {736,   0,  6, 10,  true, 100,  26, 3, false},  // 5
    {108, 172, -1,  0,  true, 100,  62, 0, false},  // 6
    { 94, 332, -1,  0,  true, 100,  61, 0, false},  // 7
    {754,  82, -1,  0,  true, 100,  14, 0, false},  // 8
    {848,   0, -1,  0,  true, 100,  16, 0, false},  // 9
    {442, 124, -1,  0,  true, 100,  76, 0, false},  // 10
    {714,  82, -1,  0,  true, 100,  76, 0, false},  // 11
    {  0, 456, -1,  0,  true, 100,  34, 0, false},  // 12
    {256,   0,  6,  9, false, 100,  -1, 2, false},  // 13
    {  0,   0,  6,  9, false, 100,  36, 3, false},  // 14
    { 74,  62, -1,  0,  true, 100,  38, 0, false},  // 15
    {474,  62, -1,  0,  true, 100,  38, 0, false},  // 16
    {158, 336, -1,  0,  true, 100,  96, 0, false},  // 17
    {718, 126, -1,  0,  true, 100,  38, 0, false},  // 18
    {  0, 408, -1,  0,  true, 100,  35, 0, false},  // 19
    {342, 108, -1,  0, false, 100,  54, 0, false},  // 20
    {159, 109, -1,  0, false, 100,  54, 0, false},  // 21
    {558, 128, -1,  0,  true, 100,  85, 0, false},  // 22
    {264,   0, -1,  0,  true, 100,  45, 0, false},  // 23
    {284, 252, -1,  0,  true, 100,  85, 0, false},  // 24
    {671, 280, -1,  0,  true, 100,  85, 0, false},  // 25
    {315,  52, -1,  0,  true, 100,  70, 0, false},  // 26
    {779, 250, -1,  0,  true, 100,  70, 0, false},  // 27
    { 18,  52, -1,  0,  true, 100,  89, 0, false},  // 28
    {374,  12, -1,  0,  true, 100,  78, 0, false},  // 29
    {374,  12, -1,  0, false, 100,  78, 0, false},  // 30
    {374,  12, -1,  0, false, 100,  78, 0, false},  // 31
    {186,   0, 20, 20,  true, 100, 101, 0, false},  // 32
    { 44, 172, -1,  0,  true, 100,  98, 0, false},  // 33
    {864,  54, -1,  0, false, 100, 102, 0, false},  // 34
    {  0, 102, -1,  0,  true, 100,  92, 0, false},  // 35
    {512,   0, -1,  0,  true, 100,  92, 0, false},  // 36
    {  0,   0, -1,  0,  true, 100,   0, 0, false},  // 37
    {512,  92, -1,  0,  true, 100,  65, 0, false},  // 38
    {512,  92, -1,  0, false, 100,  65, 0, false},  // 39
    { 86,  34, -1,  0, false, 100,  64, 0, false},  // 40
    {534,  72, -1,  0, false, 100,  98, 0, false},  // 41
}};
// clang-format on

}  // namespace world::ANIM
