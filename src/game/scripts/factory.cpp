// The toy factory and Tinkers' Row: waking the locksmith, casting a key, and the way in and down.
#include <cmath>
#include <numbers>

#include "game/scripts/stretches.h"

namespace game::story {
namespace {

// The chisel prises a brick out of the wall.
Step Action043(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Chisel);
      s.PlayCloseupVideo("toolbrick", {73, 143});
      return s.WaitForVideo();
    default:
      s.RemoveCloseupImage(20);
      s.HideDetails({133});
      s.MarkDone({AC::AC_USE_043_035});
      return s.Award(Item::Brick);
  }
}

// The brick breaks the van's window.
Step Action039(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Brick);
      s.PlayCloseupVideo("carwindowbreak", {24, 88});
      return s.WaitForVideo();
    default:
      s.RemoveCloseupImage(34);
      s.ShowCloseupImage(35);  // the handbrake
      s.HideCloseupDetails({32});
      s.ShowCloseupDetails({33});
      return s.Finish(AC::AC_USE_039_032);
  }
}

// With its handbrake off, the van rolls under the tin monkey.
Step Action510(Script& s) {
  switch (s.phase()) {
    case 0:
      s.ClearMessage();
      s.FadeOut(s.CloseupImage(35), 0.3f);
      s.Sound(118);
      return s.WaitForFades(In::Closeup);
    case 1:
      s.FlagCloseupImages({35}, false);
      return s.Wait(0.7f);
    case 2:
      s.CloseCloseup();
      return s.Wait(0.5f);
    case 3:
      s.PlayVideo("carslide", {0, 430});
      s.BringFogToFront();
      return s.WaitForVideo();
    default:
      s.RemoveImage(81);
      s.HideDetails({124, 140});
      s.ShowDetails({128});
      return s.Finish(AC::AC_CLICK_033);
  }
}

// The wrench takes the monkey's cymbals off.
Step Action042(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Wrench);
      s.PlayCloseupVideo("wrenchcymbals", {28, 96});
      return s.WaitForVideo();
    default:
      s.RemoveCloseupImage(36);
      s.HideDetails({34});  // the way into the maze, which is behind Nell by now
      s.MarkDone({AC::AC_USE_042_034});
      return s.Award(Item::Cymbals);
  }
}

// The cymbals wake Mr Tumble, who hurries to the inn and leaves his forge open.
Step Action044(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Cymbals);
      s.PlayVideo("locksmith2", kLocksmith);
      return s.Wait(1.2f);
    case 1:
      s.Say(57);
      return s.WaitForVideoOrClick();
    case 2:
      s.ClearMessage();
      s.FlagImages({102}, false);  // he no longer sleeps on the bench
      return s.Travel(Place::TinkersRow, 5);
    case 5:
      s.PlayVideo("pubdoor", {4, 217});
      return s.WaitForVideo();
    default:
      s.ShowDetails({134});
      s.HideDetails({135});
      s.FlagImages({106}, true);  // he is at the bar
      s.FlagImages({107}, false);
      return s.Finish(AC::AC_USE_044_139);
  }
}

constexpr int kFurnaceFire = 6;  // a location video

// The pot goes into the furnace.
Step Action037(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::MeltingPot);
      s.Sound(158);
      return s.Wait(0.3f);
    case 1:
      s.progress().lvidshow[kFurnaceFire] = false;
      s.LocationVideo(kFurnaceFire)->PauseVideo(true);
      s.LocationVideo(kFurnaceFire)->Disable();
      s.FadeIn(s.Image(86), 0.5f);
      return s.WaitForFades();
    default:
      s.FlagImages({86}, true);
      s.HideDetails({148});
      s.ShowDetails({149});
      return s.Finish(AC::AC_USE_037_148);
  }
}

// The plastic duck melts in it.
Step Action041(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::PlasticDuck);
      s.Sound(159);
      return s.Wait(1.3f);
    default:
      s.RemoveImage(86);
      s.HideDetails({149});
      s.ShowDetails({242});
      s.StartLocationVideo(kFurnaceFire);
      s.MarkDone({AC::AC_USE_041_149});
      return s.Award(Item::MoltenPlastic);
  }
}

// Much later, the same fire lights the playbill for the theatre's boiler.
Step Action077(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Paper);
      s.LocationVideo(kFurnaceFire)->PauseVideo(true);
      s.PlayVideo("paperonfire", {108, 172});
      return s.WaitForVideo();
    default:
      s.LocationVideo(kFurnaceFire)->PauseVideo(false);
      s.HideDetails({242});
      s.MarkDone({AC::AC_USE_077_242});
      return s.Award(Item::BurningPaper);
  }
}

// Poured into the factory's lock, the plastic takes the key's shape.
Step Action038(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::MoltenPlastic);
      s.PlayCloseupVideo("moltenplastic", {138, 148});
      return s.WaitForVideo();
    default:
      s.MarkDone({AC::AC_USE_038_036});
      return s.Award(Item::KeyCast);
  }
}

// The machine copies the cast in steel.
Step Action045(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::KeyCast);
      s.PrepareVideo("makekey", s.InCloseup({72, 128}), {.album = In::Closeup});
      return s.Wait(0.9f);
    case 1:
      s.StartVideo();
      return s.WaitForVideo();
    default:
      s.HideDetails({150});
      s.MarkDone({AC::AC_USE_045_037});
      return s.Award(Item::FactoryKey);
  }
}

// The new key opens the factory.
Step Action046(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::FactoryKey);
      s.PrepareVideo("unlockfactory", s.InCloseup({202, 212}), {.album = In::Closeup});
      return s.Wait(0.3f);
    case 1:
      s.StartVideo();
      return s.WaitForVideo();
    case 2:
      s.CloseCloseup();
      return s.Wait(0.5f);
    case 3:
      s.Sound(160);
      s.FadeOut(s.Image(105), 2.5f);
      return s.WaitForFades();
    default:
      s.RemoveImage(105);
      s.HideDetails({126});
      s.ShowDetails({127});
      return s.Finish(AC::AC_USE_046_036);
  }
}

// Nell enters the hall for the first time, and its lamps wake.
Step Action533(Script& s) {
  s.PlayInFull();
  switch (s.phase()) {
    case 0:
      return s.Travel(Place::FactoryHall, 1);
    case 1:
      s.Hush(0.3f);
      s.album(In::Location).TempDisable();
      s.PlayVideo("enterfactory", {}, {.album = In::Frame});
      s.SendToBack(s.video());
      return s.WaitForVideo();
    case 2:
      s.album(In::Location).TempEnable();
      s.Unhush(5.3f);
      s.Narrate(145);
      s.progress().seenfactory = true;
      s.ShowDetails({153});  // the workbench
      FadeSparklesIn(s, 0.5f);
      return s.Wait(5);
    default:
      s.Achieve("entered_factory");
      return s.Finish();
  }
}

// The blowtorch goes once round the welded hatch, clockwise from the left.
Step Action040(Script& s) {
  constexpr float kPi = std::numbers::pi_v<float>;
  constexpr int kCutOpen = 6;
  Sprite& torch = s.game().stage.spSpecial0;
  const auto on_rim = [](float angle) { return Vec2(427 + 263 * std::cos(angle), 301 - 263 * std::sin(angle)); };
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Blowtorch);
      if (s.skipping()) return s.Goto(kCutOpen);
      torch = s.MakeSprite("game/blowtorch", {256, 256}, {}, {.name = "blowtorch"});
      torch->SetPivot(6, 38);  // the tip of the flame
      torch->SetPosVecPivot(on_rim(kPi));
      s.Animate(torch, 0, 3, 0.2f, SAEB_LOOP);
      s.FadeIn(torch, 0.3f);
      return s.WaitForFade(torch);
    case 1:
      s.LoopSound(209);
      return s.WaitUntil([=, blowtorchangle = kPi](Script& running) mutable {
        blowtorchangle -= running.dt() * kPi / 2;
        torch->SetPosVecPivot(on_rim(blowtorchangle));
        return blowtorchangle <= -kPi;
      });
    case 2:
      s.StopSound(209);
      s.FadeOut(torch, 0.3f);
      return s.WaitForFade(torch);
    case 3:
      s.Destroy(torch);
      s.Sound(210);
      return s.Wait(0.5f);
    case 4:
      s.FadeOut(s.Image(85), 0.5f);
      return s.WaitForFades().Then(kCutOpen);
    default:
      s.RemoveImage(85);
      s.HideDetails({156});
      s.ShowDetails({157});
      return s.Finish(AC::AC_USE_040_156);
  }
}

// Nell leans into the chute and falls into the pit.
Step Action513(Script& s) {
  const Sprite room = s.game().view.spLBG;
  switch (s.phase()) {
    case 0:
      if (s.skipping()) return s.Goto(2);
      room->Scale(1, 5, 0.8f);
      s.MoveBy(room, {-1800, -1600}, 0.8f);
      return s.Wait(0.5f);
    case 1:
      s.FadeOut(room, 0.3f);
      return s.WaitForFade(room);
    default:
      s.HideDetails({154});
      s.CloseLocations({Place::FactoryHall});
      s.MarkDone({AC::AC_CLICK_157});
      return s.FinishIn(Place::Pit);
  }
}

// Wilf takes the glider from the pit, and deserts his barricade to throw it.
Step Action047(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::ToyGlider);
      return s.Wait(0.3f);
    case 1:
      s.PlayVideo("hulgarathtaketoy", kWilf);
      return s.WaitForVideo();
    case 2:
      return s.Travel(Place::TinkersRow, 3);
    case 3:
      return s.Wait(0.1f);
    case 4:
      s.PlayVideo("hulgaraththrowtoy", {414, 332});
      return s.WaitForVideo();
    default:
      s.RemoveImage(100);
      s.HideDetails({131, 136});  // talking to him after this would ask for the glider again
      s.ShowDetails({132});
      s.MarkDone({AC::AC_CLICK_136, AC::AC_USE_047_136});
      return s.Finish(AC::AC_USE_047_137);
  }
}

}  // namespace

Stretch Factory() {
  return {{43, Action043}, {39, Action039},  {510, Action510}, {42, Action042},  {44, Action044},
          {37, Action037}, {41, Action041},  {77, Action077},  {38, Action038},  {45, Action045},
          {46, Action046}, {533, Action533}, {40, Action040},  {513, Action513}, {47, Action047}};
}

}  // namespace game::story
