// The park: into the hedge maze, through its three shrines, to the lock of the Great Gate.
#include "game/minigames/ghost_maze.h"
#include "game/minigames/plates_and_marbles.h"
#include "game/minigames/symbol_dials.h"
#include "game/minigames/tile_grid.h"
#include "game/minigames/tile_row.h"
#include "game/scripts/stretches.h"

namespace game::story {
namespace {

// The silver ball goes into the cabinet that works the maze's gate.
Step Action110(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Ball);
      s.Sound(136);
      return s.Wait(0.1f);
    case 1:
      s.game().minigames.Get<GhostMaze>().FadeInPieces();
      return s.WaitForFades(In::Board);
    default:
      s.HideDetails({32});
      s.SetUpMinigame(GhostMaze::kNumber);
      s.OfferInfoButton();
      return s.Finish(AC::AC_USE_110_032);
  }
}

struct Shrine {
  int seal;
  int hollow;  // the detail
  int image;   // the seal in it
  std::string_view video;
  Vec2 video_at;
  int mg;
  AC::ACT step;
};

constexpr Shrine kSunShrine{Item::SunSeal, 92, 20, "mg4_start", {0, 0}, TileRow::kNumber, AC::AC_USE_022_092};
constexpr Shrine kMoonShrine{Item::MoonSeal, 104, 51, "mg5_start", {0, 0}, TileGrid::kNumber, AC::AC_USE_033_104};
constexpr Shrine kStarShrine{Item::StarSeal,    121, 34, "mg6_start", {664, 74}, PlatesAndMarbles::kNumber,
                             AC::AC_USE_034_121};

// The phases in which a shrine's own script lays its puzzle out and lets it come to rest.
constexpr int kLayOut = 4;
constexpr int kLaidOut = 5;

// The seal goes into its hollow, and light runs from there to the puzzle.
Step WakeShrine(Script& s, const Shrine& shrine) {
  switch (s.phase()) {
    case 0:
      s.UseUp(shrine.seal);
      s.Sound(45);
      return s.Wait(0.1f);
    case 1:
      s.FadeIn(s.Image(shrine.image), 0.5f);
      return s.WaitForFades();
    case 2:
      s.PlayVideo(shrine.video, shrine.video_at);
      return s.WaitForVideo();
    case 3:
      return s.Wait(0.3f).Then(kLayOut);
    default:
      s.FlagImages({shrine.image}, true);
      s.HideDetails({shrine.hollow});
      s.SetUpMinigame(shrine.mg);
      s.OfferInfoButton();
      return s.Finish(shrine.step);
  }
}

Step WakeTileShrine(Script& s, const Shrine& shrine, TurningTiles& tiles) {
  if (s.phase() == kLayOut) {
    tiles.DealLevel();
    return s.WaitForAnimations(In::Board);
  }
  if (s.phase() == kLaidOut) tiles.SettleTiles();
  return WakeShrine(s, shrine);
}

Step Action022(Script& s) { return WakeTileShrine(s, kSunShrine, s.game().minigames.Get<TileRow>()); }
Step Action033(Script& s) { return WakeTileShrine(s, kMoonShrine, s.game().minigames.Get<TileGrid>()); }

Step Action034(Script& s) {
  if (s.phase() != kLayOut) return WakeShrine(s, kStarShrine);
  s.SoundEvenWhenSkipping(60);
  s.game().minigames.Get<PlatesAndMarbles>().FadeInPieces();
  return s.WaitForFades(In::Board);
}

// The last seal opens the hatch in the Great Gate's pillar.
Step Action035(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::UmbrellaSeal);
      s.Sound(45);
      return s.Wait(0.1f);
    case 1:
      s.FadeOut(s.Image(1), 0.5f);  // the empty hollow
      return s.WaitForFades();
    case 2:
      return s.Wait(0.5f);
    case 3:
      s.PlayVideo("mg3_dooropen", {74.5f, 250});
      s.BringFogToFront();
      return s.WaitForVideo();
    default:
      s.RemoveImage(28);
      s.ShowImage(76);
      s.ShowImage(182);
      s.FlagImages({1}, false);
      s.HideDetails({116});
      s.ShowDetails({85});
      s.OpenLocations({Place::GateLock});
      return s.Finish(AC::AC_USE_035_116);
  }
}

// The lantern lights the gate's dials.
Step Action006(Script& s) {
  SymbolDials& dials = s.game().minigames.Get<SymbolDials>();
  const Sprite glow = dials.spMG3_FX;
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::LitLantern);
      s.StartLocationVideo(21);  // it burns on its hook
      s.FadeIn(s.LocationVideo(21), 0.5f);
      s.HideDetails({88});
      s.Sound(58);
      return s.Wait(0.1f);
    case 1:
      s.FadeIn(glow, 1.9f);
      return s.WaitForFade(glow);
    case 2:
      s.StartLocationVideo(20);
      dials.ShowSymbols();
      s.FadeOut(glow, 4);
      return s.WaitForFade(glow);
    case 3:
      s.FlagImages({77}, true);  // the hatch, seen from outside
      s.FlagImages({78}, false);
      s.MarkDone({AC::AC_USE_006_088});
      return s.Carries(Item::Photo) ? s.Wait(0.5f) : s.Finish();
    default:
      return s.Chain(cue::kPhotoIsProppedUp);
  }
}

// Nell props the photo up beside the lit dials, of her own accord.
Step Action025(Script& s) {
  if (s.phase() < kProppedUp) return PropUp(s, {.item = Item::Photo, .image = 73, .remark = 75});
  s.FlagImages({77}, false);  // the lit hatch, seen from outside
  s.game().placingphoto = false;
  s.SetUpMinigame(SymbolDials::kNumber);
  return s.Finish();
}

}  // namespace

Stretch Park() {
  return {{110, Action110}, {22, Action022}, {33, Action033}, {34, Action034},
          {35, Action035},  {6, Action006},  {25, Action025}};
}

}  // namespace game::story
