// The scripts that something other than an item's use sets going, by what happens in them.
#pragma once

namespace game {

// A script's number, and the phase at which it is entered.
struct Cue {
  int script;
  int entry = 0;
};

namespace cue {

// Conversations.
inline constexpr Cue kClerkSellsTickets{500};
inline constexpr Cue kClerkHasSoldOne{500, 10};
inline constexpr Cue kFishermanTalks{506};
inline constexpr Cue kInnkeeperTalks{511};
inline constexpr Cue kLocksmithTalks{512};
inline constexpr Cue kWilfNamesHisToll{515};
inline constexpr Cue kFloristTalks{523};
inline constexpr Cue kZookeeperTalks{527};
inline constexpr Cue kBodyguardBarsTheDoor{529};
inline constexpr Cue kDivaWelcomes{530};
inline constexpr Cue kDivaScreams{530, 10};
inline constexpr Cue kDivaWantsCream{530, 20};

// On the way somewhere, or on getting there.
inline constexpr Cue kRatRears{507};
inline constexpr Cue kIntoLumleyHouse{508};
inline constexpr Cue kThroughTheGreatGate{509};
inline constexpr Cue kRavenIsSeen{516};
inline constexpr Cue kLiftRide{518};
inline constexpr Cue kIntoTheFactory{533};

// What Nell does, or sets off, without being asked.
inline constexpr Cue kCoinInClawCrane{4, 10};
inline constexpr Cue kPhotoIsProppedUp{25};
inline constexpr Cue kRecipeIsProppedUp{56};
inline constexpr Cue kDayEngineTurns{80, 10};
inline constexpr Cue kFlowerLockOpens{102, 10};
inline constexpr Cue kLanternIsRead{505};
inline constexpr Cue kRifleIsLoaded{532};

// The Ombrel's pleas.
inline constexpr Cue kPleaInThePit{534};
inline constexpr Cue kPleaAtTheLift{534, 10};
inline constexpr Cue kPleaOnTheTerrace{534, 20};
inline constexpr Cue kPleaAfterNoonRing{534, 30};
inline constexpr Cue kPleaAfterNightRing{534, 40};
inline constexpr Cue kPleaAfterDawnRing{534, 50};
inline constexpr Cue kPleaAfterDuskRing{534, 60};

}  // namespace cue
}  // namespace game
