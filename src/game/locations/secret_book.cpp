// The sprites of the journal.
#include "game/locations/secret_book.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/progress.h"

namespace game {

// Creates the journal's sprites from textures numbered by page and by sheet; opening the journal
// puts them in two of the stage's special slots, which InitLoc empties at the next change of
// place.
Sprite CreateBookPage(const Stage& stage, int page) {
  return stage.Create(stage.alLoc, {.texture = fmt::format("game/secretbookpg{}", page),
                                    .size = {609, 600},
                                    .name = fmt::format("Secret Book Page {}", page)});
}

Sprite CreateLooseSheet(const Stage& stage, const LooseSheet& sheet) {
  return stage.Create(stage.alLoc, {.texture = fmt::format("game/secretbookpaper{}", sheet.number),
                                    .size = sheet.size,
                                    .at = sheet.at,
                                    .name = fmt::format("Secret Book Paper {}", sheet.number)});
}

void OpenSecretBook(Stage& stage, const Progress& progress) {
  stage.spSpecial0 = CreateBookPage(stage, progress.secretbookpage);
  // The first sheet whose detail still shows wins, so one at most is created: while 270 shows,
  // sheet 1 is chosen whatever 271 says.
  const auto sheet =
      std::ranges::find_if(kLooseSheets, [&](const LooseSheet& any) { return progress.ldetshow[any.detail]; });
  if (sheet != kLooseSheets.end()) stage.spSpecial2 = CreateLooseSheet(stage, *sheet);
}

}  // namespace game
