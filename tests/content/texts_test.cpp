// Every text is there in English and in German.
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "content/shipped_pack.h"
#include "engine/localization.h"
#include "world/locations.h"

namespace {

using engine::Localization;
using namespace world;

TEST_F(ShippedPack, HasTheSameTextsInBothLanguages) {
  // ContainerEq also prints which keys are missing or extra, which a plain comparison would not.
  EXPECT_THAT(Localization::Keys("de"), testing::ContainerEq(Localization::Keys("en")));
  for (const char* language : {"en", "de"}) {
    // Translate takes no language and answers in the current one, so this must come first.
    Localization::SetLanguage(language);
    for (const std::string& key : Localization::Keys(language)) EXPECT_NE(Localization::Translate(key), "") << key;
  }
  EXPECT_THAT(app_.Errors(), testing::IsEmpty());
}

TEST_F(ShippedPack, NamesEveryItemPlaceAndMessage) {
  // Numbers without a text that is asked for; a message that comes into use must be taken out of
  // this set to be checked.
  const std::set<int> unused_messages{6, 23, 95, 96, 97, 98, 99, 100};
  std::vector<std::string> keys;
  for (int item = 0; item <= 110; ++item) {
    if (item < 96 || item > 99) keys.push_back(fmt::format("iot{:03}", item));
  }
  for (int location = 0; location < LOC::NUMLOCS; ++location)
    keys.push_back(fmt::format("LocationName_{:03}", location));
  for (int message = 0; message <= 166; ++message) {
    if (!unused_messages.contains(message)) keys.push_back(fmt::format("msg{:03}", message));
  }
  for (int step = 0; step <= 10; ++step) keys.push_back(fmt::format("tmsg{:03}", step));
  // No language is set here. The test above holds both languages to the same keys, so finding a
  // key in the current one is enough.
  for (const std::string& key : keys) EXPECT_TRUE(Localization::Translate(key)) << key;
}

TEST_F(ShippedPack, GivesEveryHiddenObjectNamesOfItsOwn) {
  for (const char* language : {"en", "de"}) {
    Localization::SetLanguage(language);
    for (int scene = 0; scene < HOS::NUMHOS; ++scene) {
      // A new set for each scene and language, so a name may come back in another scene but not
      // within one.
      std::set<std::string> names;
      for (int object = 0; object < HOS::MAXHO; ++object) {
        const bool is_mystery = HOS::MysteryRow(scene, object) >= 0;
        // An object with a mystery row has several names, each with its number at the end: object
        // 7 of scene 3 has "hos003ho07_0" and so on, where a plain one has "hos003ho07".
        for (int variant = 0; variant < (is_mystery ? HOS::NUMMHOVARS : 1); ++variant) {
          const std::string key =
              fmt::format("hos{:03}ho{:02}{}", scene, object, is_mystery ? fmt::format("_{}", variant) : "");
          const auto name = Localization::Translate(key);
          // The check for a missing name comes first, so that it is not dereferenced; insert then
          // answers false for a name already in the set.
          EXPECT_TRUE(name && names.insert(*name).second) << key << " is missing or repeated in " << language;
        }
      }
    }
  }
}

}  // namespace
