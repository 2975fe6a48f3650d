// The closeups: square panels that grow out of a point of their location.
#pragma once

#include <array>

#include "world/point.h"

namespace world::CLUP {

// Constant data for the closeups, with a closeup's number as its row in the table. Each row ties a
// panel to a location, and one location may own several, as 98 does with rows 22 to 24. The count
// fixes the array's length: a surplus row does not compile, but a missing one is silently filled
// with zeros.
inline constexpr int NUMCLUPS = 36;
// Half of this lies on either side of the centre, so row 0, centred on x = 314, spans 58 to 570.
inline constexpr int CLUPW = 512;
inline constexpr int CLUPH = 512;
inline constexpr float CLUPSMALLSCALE = 0.1f;
inline constexpr float CLUPSMALLFADE = 0.f;
inline constexpr float CLUPOPENDUR = 0.2f;
inline constexpr float CLUPCLOSEDUR = 0.2f;

// The rows are filled by position, and swapping the two points would still compile. In row 4 the
// panel's middle moves by (-69, -93) on its way from source to centre.
struct Closeup {
  int location;
  Point source;  // where it grows from and shrinks back to
  Point centre;  // of the open panel
};

// clang-format off
inline constexpr std::array<Closeup, NUMCLUPS> CLUPS = {{
    { 3, {226, 290}, {314, 257}},  // 0
    { 3, {261, 507}, {406, 347}},  // 1
    {68, {502, 482}, {486, 345}},  // 2
    {15, {530, 425}, {507, 334}},  // 3
    { 0, {741, 437}, {672, 344}},  // 4
    { 2, {927, 382}, {751, 320}},  // 5
    {14, {860, 474}, {698, 356}},  // 6
    {13, {476, 527}, {497, 353}},  // 7
    {45, {79, 309},  {253, 295}},  // 8
    { 1, {545, 438}, {509, 353}},  // 9
    {20, {398, 390}, {470, 310}},  // 10
    { 1, {959, 72},  {752, 241}},  // 11
    { 5, {70, 460},  {250, 337}},  // 12
    {19, {551, 492}, {500, 346}},  // 13
    {19, {483, 404}, {556, 267}},  // 14
    {19, {106, 321}, {253, 259}},  // 15
    {42, {537, 392}, {521, 316}},  // 16
    {48, {575, 196}, {549, 241}},  // 17
    {52, {685, 516}, {662, 334}},  // 18
    {40, {662, 167}, {645, 254}},  // 19
    {25, {584, 474}, {571, 338}},  // 20
    {71, {394, 442}, {434, 381}},  // 21
    {98, {134, 211}, {276, 261}},  // 22
    {98, {428, 248}, {472, 262}},  // 23
    {98, {551, 328}, {639, 285}},  // 24
    {85, {830, 430}, {724, 309}},  // 25
    {99, {897, 483}, {708, 318}},  // 26
    {72, {831, 79},  {642, 256}},  // 27
    { 6, {100, 478}, {280, 336}},  // 28
    { 6, {437, 475}, {511, 304}},  // 29
    { 6, {680, 254}, {686, 273}},  // 30
    { 5, {667, 287}, {642, 305}},  // 31
    {67, {353, 434}, {344, 305}},  // 32
    {62, {700, 243}, {658, 268}},  // 33
    {92, {564, 475}, {577, 323}},  // 34
    {58, {847, 449}, {731, 342}},  // 35
}};
// clang-format on

}  // namespace world::CLUP
