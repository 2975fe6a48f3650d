// Doctor Quill's journal on the reading desk: its open page, and the two loose sheets that lie between its pages.
#pragma once

#include <array>

#include "game/stage.h"

namespace game {

struct Progress;

struct LooseSheet {
  int number;
  int page;    // that it lies on
  int detail;  // by which it is taken
  Vec2 size, at;
};

// The recipe and the blank page.
inline constexpr std::array<LooseSheet, 2> kLooseSheets{{
    {.number = 1, .page = 3, .detail = 270, .size = {295, 366}, .at = {128, 196}},
    {.number = 2, .page = 5, .detail = 271, .size = {447, 480}, .at = {90, 104}},
}};

Sprite CreateBookPage(const Stage& stage, int page);
Sprite CreateLooseSheet(const Stage& stage, const LooseSheet& sheet);
// As it was left: the page in `spSpecial0`, and a sheet that has not been taken in `spSpecial2`.
void OpenSecretBook(Stage& stage, const Progress& progress);

}  // namespace game
