// The library: six books open the floor, Quill's journal is read, and a casket gives up the Night Ring.
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "game/locations/secret_book.h"
#include "game/scripts/stretches.h"
#include "media/textures_container.h"

namespace game::story {
namespace {

struct Book {
  int item;
  int gap;    // the detail
  int image;  // of the empty gap
  AC::ACT step;
};

constexpr Book kStarBook{Item::StarBook, 254, 137, AC::AC_USE_061_254};
constexpr Book kBeastBook{Item::BeastBook, 259, 136, AC::AC_USE_062_259};
constexpr Book kFlowerBook{Item::FlowerBook, 255, 140, AC::AC_USE_063_255};
constexpr Book kPotionBook{Item::PotionBook, 257, 139, AC::AC_USE_064_257};
constexpr Book kTaleBook{Item::TaleBook, 256, 138, AC::AC_USE_065_256};
constexpr Book kHeartBook{Item::HeartBook, 258, 141, AC::AC_USE_073_258};
constexpr std::array kBooks{kStarBook, kBeastBook, kFlowerBook, kPotionBook, kTaleBook, kHeartBook};
constexpr int kAllBooks = kBooks.size();

int BooksShelved(Script& s) {
  const auto is_shelved = [&](const Book& book) { return !s.progress().limgshow[book.image]; };
  return static_cast<int>(std::ranges::count_if(kBooks, is_shelved));
}

// Each book, in any order, opens one more petal of the iris in the floor.
Step Shelve(Script& s, const Book& book) {
  constexpr int kIrisShut = 135, kOnePetalOpen = 190;
  switch (s.phase()) {
    case 0:
      s.UseUp(book.item);
      s.Sound(189);
      return s.Wait(0.1f);
    case 1:
      s.FadeOut(s.Image(book.image), 0.2f);
      return s.WaitForFades();
    case 2:
      s.RemoveImage(book.image);
      return s.Wait(0.5f);
    case 3: {
      const int before = BooksShelved(s) - 1;
      if (before > 0) s.RemoveImage(kOnePetalOpen + before - 1);
      if (before + 1 == kAllBooks) {
        s.RemoveImage(kIrisShut);
      } else {
        s.ShowImage(kOnePetalOpen + before);
      }
      s.PlayVideo(fmt::format("bookinplace{}", before), {359, 317});
      return s.WaitForVideo();
    }
    default:
      s.HideDetails({book.gap});
      if (BooksShelved(s) == kAllBooks) s.ShowDetails({261});  // the pedestal
      return s.Finish(book.step);
  }
}

// At 20, any of the six has been laid on the reading desk.
Step Action061(Script& s) { return s.phase() == 20 ? s.Refuse(131) : Shelve(s, kStarBook); }
Step Action062(Script& s) { return Shelve(s, kBeastBook); }
Step Action063(Script& s) { return Shelve(s, kFlowerBook); }
Step Action064(Script& s) { return Shelve(s, kPotionBook); }
Step Action065(Script& s) { return Shelve(s, kTaleBook); }
Step Action073(Script& s) { return Shelve(s, kHeartBook); }

// The journal is laid on the book rest. Its open page stays in `spSpecial0` until the location is left.
Step Action092(Script& s) {
  Sprite& page = s.game().stage.spSpecial0;
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::SecretBook);
      s.Sound(194);
      return s.Wait(0.1f);
    case 1:
      page = CreateBookPage(s.game().stage, 0);
      s.FadeIn(page, 0.2f);
      return s.WaitForFades();
    default:
      s.FlagImages({84}, true);
      s.HideDetails({262});
      s.ShowDetails({269});
      s.progress().secretbookpage = 0;
      return s.Finish(AC::AC_USE_092_262);
  }
}

// No page turns until the sheet, which stays in `spSpecial2`, has been taken.
void UncoverLooseSheet(Script& s, const LooseSheet& sheet) {
  s.game().stage.spSpecial2 = CreateLooseSheet(s.game().stage, sheet);
  s.FadeIn(s.game().stage.spSpecial2, 0.5f);
  s.HideDetails({269});
  s.ShowDetails({sheet.detail});
}

// A page of the journal is turned.
Step Action528(Script& s) {
  constexpr int kLastPage = 6;
  Stage& stage = s.game().stage;
  int& page = s.progress().secretbookpage;
  if (s.phase() == 0) {
    ++page;
    stage.spSpecial1 = CreateBookPage(stage, page);
    s.Sound(10);
    s.FadeIn(stage.spSpecial1, 0.5f);
    for (const LooseSheet& sheet : kLooseSheets) {
      if (sheet.page == page) UncoverLooseSheet(s, sheet);
    }
    if (page == kLastPage) s.HideDetails({269});
    return s.WaitForFades();
  }
  s.Destroy(stage.spSpecial0);
  stage.spSpecial0 = std::exchange(stage.spSpecial1, nullptr);
  media::TexturesContainer::Purge();
  s.BringToFront(stage.spSpecial2);
  for (const AC::ACT step :
       {AC::AC_CLICK_269_1, AC::AC_CLICK_269_2, AC::AC_CLICK_269_3, AC::AC_CLICK_269_4, AC::AC_CLICK_269_5}) {
    if (!s.IsDone(step)) return s.Finish(step);
  }
  return s.Finish();
}

// The shell medallion opens the casket.
Step Action076(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::ShellMedallion);
      s.Sound(190);
      return s.Wait(0.1f);
    case 1:
      s.FadeOut(s.Image(165), 0.2f);  // the empty hollow
      return s.WaitForFades();
    case 2:
      return s.Wait(0.8f);
    case 3:
      s.FadeOut(s.Image(164), 0.7f);  // the lid
      return s.WaitForFades();
    default:
      s.RemoveImage(165);
      s.RemoveImage(164);
      s.FlagImages({83}, false);
      s.HideDetails({263});
      s.ShowDetails({264, 265});
      return s.Finish(AC::AC_USE_076_263);
  }
}

}  // namespace

Stretch Library() {
  return {{61, Action061}, {62, Action062}, {63, Action063},  {64, Action064}, {65, Action065},
          {73, Action073}, {92, Action092}, {528, Action528}, {76, Action076}};
}

}  // namespace game::story
