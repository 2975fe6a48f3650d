// The Ombrel itself: the two story videos, its seven pleas, and the finale at the Day Engine.
#include <algorithm>
#include <array>

#include "engine/log.h"
#include "game/scripts/stretches.h"

namespace game::story {
namespace {

// The interface plays a story video in a scene of its own, and the game then starts afresh from the save that the
// request makes. False when nobody took the video.
bool HandOverVideo(Script& s, std::string_view video) {
  s.game().Enter(SS_NORMAL);
  return s.game().notify._RequestPlayIngameVideo(video);
}

// On first entering the Lumley house: how Emil lost his shadow.
Step Action508(Script& s) {
  s.PlayInFull();
  GameController& game = s.game();
  switch (s.phase()) {
    case 0:
      return s.Travel(Place::LumleyHall, 1);
    case 1:
      if (!game.apiPlaySubtitledVideos) return HandOverVideo(s, "ombrel1") ? s.HandedOver() : s.Finish();
      LowerMusic(s, 1);
      s.PrepareNextVideo("ombrel1", {}, {.album = In::Frame});
      return s.Wait(1);
    case 2:
      game.gui.HideNewsCounter();
      s.album(In::Location).TempDisable();
      s.album(In::Frame).TempDisable();
      s.PlayNextVideo();
      return s.WaitForVideo();
    default:
      s.album(In::Location).TempEnable();
      s.album(In::Frame).TempEnable();
      game.gui.RestoreNewsCounter();
      RaiseMusic(s, 0.3f);
      return s.Finish();
  }
}

// Through the Great Gate: where the sleepers went.
Step Action509(Script& s) {
  s.PlayInFull();
  if (!s.game().apiPlaySubtitledVideos) {
    s.progress().curloc = Place::FactoryYard;
    return HandOverVideo(s, "ombrel2") ? s.HandedOver() : s.FinishIn(Place::FactoryYard);
  }
  if (s.phase() == 0) {
    s.Hush(0.3f);
    s.album(In::Location).Disable();
    s.album(In::Frame).TempDisable();
    s.PlayVideo("ombrel2", {}, {.album = In::Frame});
    return s.WaitForVideo();
  }
  s.album(In::Frame).TempEnable();
  s.Unhush(0.3f);
  return s.FinishIn(Place::FactoryYard);
}

struct Plea {
  std::string_view video;
  Vec2 at;
  int line;
};

// By entry phase, in tens.
constexpr std::array<Plea, 7> kPleas{{
    {"ombrelpeaks0", {454, 54}, 150},  // in the pit
    {"ombrelpeaks1", {434, 54}, 151},  // when the lift is found
    {"ombrelpeaks2", {574, 84}, 152},  // on the moon terrace
    {"ombrelpeaks3", {384, 84}, 153},  // after the Noon Ring
    {"ombrelpeaks4", {124, 76}, 154},  // the Night Ring
    {"ombrelpeaks5", {384, 6}, 155},   // the Dawn Ring
    {"ombrelpeaks6", {604, 86}, 156},  // the Dusk Ring
}};

// The Ombrel appears and speaks, and all else falls silent.
Step Action534(Script& s) {
  constexpr int kOnTerrace = cue::kPleaOnTheTerrace.entry / 10, kInLaboratory = cue::kPleaAfterNoonRing.entry / 10;
  s.PlayInFull();
  const int occasion = s.phase() / 10;
  const Plea& plea = kPleas.at(occasion);
  switch (s.phase() % 10) {
    case 0:
      if (occasion == kOnTerrace && s.game().sounds.IsPlaying(78)) return s.Stay();  // the moon's chime
      s.Hush(0.3f);
      s.PlayVideo(plea.video, plea.at);
      if (occasion == kInLaboratory && s.progress().limgshow[150]) s.BringToFront(s.Image(150));  // the potion book
      return s.Wait(2);
    case 1:
      s.SayWithoutMarker(plea.line);
      return s.WaitForVideo();
    default:
      s.ClearMessage();
      s.Unhush(0.3f);
      if (occasion == kInLaboratory) s.progress().lvidshow[10] = true;  // the arcs that it stood in the way of
      return s.Finish();
  }
}

struct Ring {
  int item;
  AC::ACT step;
};

constexpr std::array<Ring, 4> kRings{{
    {Item::NightRing, AC::AC_USE_080_040},
    {Item::DuskRing, AC::AC_USE_082_040},
    {Item::DawnRing, AC::AC_USE_083_040},
    {Item::NoonRing, AC::AC_USE_084_040},
}};

// The grooves, and the shafts of light in the door, fill in order whichever ring is placed.
constexpr int kFirstGroove = 39;  // a closeup image
constexpr int kFirstShaft = 118;

int RingsPlaced(Script& s) {
  const auto grooves = s.progress().cimgshow.begin() + kFirstGroove;
  return static_cast<int>(std::count(grooves, grooves + kRings.size(), true));
}

// The ring in the hand or, should the interface have dropped it since the click, any that is carried.
const Ring* RingToPlace(Script& s) {
  auto ring = std::ranges::find(kRings, s.game().inventory.HeldItem(), &Ring::item);
  if (ring == kRings.end()) ring = std::ranges::find_if(kRings, [&](const Ring& any) { return s.Carries(any.item); });
  return ring != kRings.end() ? &*ring : nullptr;
}

void RaiseFinalAchievements(Script& s) {
  const Progress& progress = s.progress();
  s.Achieve("finished_game");
  if (progress.num_minigames_skipped == 0) {
    s.Achieve("no_skip");
  } else {
    engine::log::Info("Not unlocking 'no_skip' achievement, {} have been skipped", progress.num_minigames_skipped);
  }
  if (progress.num_hog_hints_used == 0) {
    s.Achieve("all_hogs");
  } else {
    engine::log::Info("Not unlocking 'all_hogs' achievement, HOG Hint has been used {} times",
                      progress.num_hog_hints_used);
  }
  if (progress.num_hints_used == 0 && progress.num_minigames_skipped == 0 && progress.difflevel == 2) {
    s.Achieve("ultimate");
  } else {
    engine::log::Info(
        "Not unlocking 'ultimate' achievement: {} hints used (should be 0), {} minigames skipped (should be 0), "
        "difficulty level is {}, should be 2",
        progress.num_hints_used, progress.num_minigames_skipped, progress.difflevel);
  }
}

constexpr int kEngineTurns = cue::kDayEngineTurns.entry;

Step Ending(Script& s) {
  constexpr int kIdle = kEngineTurns + 4;
  s.PlayInFull();
  GameController& game = s.game();
  switch (s.phase()) {
    case kEngineTurns:
      return s.Wait(0.5f);
    case kEngineTurns + 1:
      s.CloseCloseup();
      return s.Wait(1);
    case kEngineTurns + 2:
      if (!game.apiPlaySubtitledVideos) {
        RaiseFinalAchievements(s);
        game.notify._RequestPlayIngameVideo("extro");
        return s.Goto(kIdle);
      }
      s.Hush(0.3f);
      s.album(In::Location).Disable();
      s.album(In::Frame).Disable();
      s.PlayVideo("extro", {}, {.album = In::Frame});
      return s.WaitForVideo();
    case kEngineTurns + 3:
      game.saves.ResetGameData();
      s.progress().valid = false;
      game.saves.SaveToFile();
      game.ExitGame();
      return s.HandedOver();
    default:  // nobody took the video, and nothing is left to play
      return s.Stay();
  }
}

// The four rings go back on the Day Engine's spindle, in any order.
Step Action080(Script& s) {
  switch (s.phase()) {
    case 0: {
      const Ring* ring = RingToPlace(s);
      if (!ring) return s.Finish();
      s.UseUp(ring->item);
      s.MarkDone({ring->step});
      s.Sound(124);
      return s.Wait(0.1f);
    }
    case 1: {
      const int placed = RingsPlaced(s);
      s.FlagCloseupImages({kFirstGroove + placed}, true);
      s.FadeIn(s.CloseupImage(kFirstGroove + placed), 0.3f);
      s.FlagImages({kFirstShaft + placed}, true);
      s.FadeIn(s.Image(kFirstShaft + placed), 0.3f);
      return s.WaitForFades(In::Closeup);
    }
    case 2:
      return RingsPlaced(s) == std::ssize(kRings) ? s.Goto(kEngineTurns) : s.Finish();
    default:
      return Ending(s);
  }
}

}  // namespace

Stretch Ombrel() { return {{508, Action508}, {509, Action509}, {534, Action534}, {80, Action080}}; }

}  // namespace game::story
