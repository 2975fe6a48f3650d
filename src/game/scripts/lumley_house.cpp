// The toymaker's house, down to the hidden nursery, and the churchyard that keeps its key.
#include "game/minigames/mechanisms.h"
#include "game/scripts/stretches.h"

namespace game::story {
namespace {

// The iron key opens the front door.
Step Action002(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::HouseKey);
      s.Sound(17);
      return s.Wait(1.2f);
    case 1:
      s.FadeOut(s.CloseupImage(22), 2);
      return s.WaitForFades(In::Closeup);
    default:
      s.HideDetails({31});
      s.ShowDetails({33});
      s.OpenLocations({Place::LumleyHall});
      s.CloseCloseup();
      s.Achieve("enter_house");
      return s.Finish(AC::AC_USE_002_022);
  }
}

// A rat rears on the cellar stairs.
Step Action507(Script& s) {
  s.PlayInFull();
  switch (s.phase()) {
    case 0:
      s.PrepareVideo("ratscare");
      return s.WaitUntil([](Script& running) { return !running.video()->m_PreparingVideo; });
    case 1:
      return s.Wait(0.01f);
    case 2:
      s.StartVideo();
      return s.WaitForVideo();
    default:
      s.progress().seenrat = true;
      return s.Finish();
  }
}

// The rat drags the cheese off; from now on the hall's door leads straight to the cellar.
Step Action016(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Cheese);
      s.PlayVideo("rat", {0, 192});
      return s.WaitForVideo();
    default:
      s.RemoveImage(74);
      s.HideDetails({117, 36});
      s.ShowDetails({30});
      s.OpenLocations({Place::Cellar});
      s.progress().ombrel1played = true;
      return s.Finish(AC::AC_USE_016_117);
  }
}

// The fuse lights the cellar and the workshop.
Step Action010(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Fuse);
      s.PlayCloseupVideo("fuse", {228, 88});
      return s.WaitForLastFrame();
    case 1:
      s.ShowDetails({74});
      s.HideDetails({71});
      s.progress().mg_solvable[Mechanisms::kNumber] = true;
      s.FlagImages({17, 18}, false);  // the darkness
      s.FlagImages({19}, true);
      s.ShowImage(32);
      return s.Wait(0.5f);
    default:
      s.DestroyVideo();
      s.CloseCloseup();
      return s.Finish(AC::AC_USE_010_021);
  }
}

// The shears cut the ivy from the gate.
Step Action011(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Shears);
      s.PlayVideo("shears", {121, 50});
      s.BringFogToFront();
      s.RemoveImage(23);  // the ivy
      return s.WaitForVideo();
    default:
      s.HideDetails({77});
      s.ShowDetails({80});  // the padlock behind it
      return s.Finish(AC::AC_USE_011_077);
  }
}

// The bolt cutters take the padlock off.
Step Action014(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::BoltCutters);
      s.PlayVideo("cutlock", {121, 50});
      s.BringFogToFront();
      s.RemoveImage(22);  // the gates
      return s.WaitForVideo();
    default:
      s.HideDetails({80});
      s.ShowDetails({81});
      s.OpenLocations({Place::Churchyard});
      return s.Finish(AC::AC_USE_014_080);
  }
}

// Given a sword, the stone knight beheads the serpent.
Step Action007(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Sword);
      s.RemoveImage(25);
      s.Image(26)->Enable();  // his hand with the sword, never saved
      return s.Wait(0.6f);
    case 1:
      s.PrepareNextVideo("headfall", {}, {.end = SAEB_DISABLE});
      s.PlayVideo("cuthead", {405, 0});
      return s.WaitForVideo();
    case 2:
      s.Image(26)->Disable();
      s.RemoveImage(27);
      s.ShowImage(33);
      s.PlayNextVideo();
      return s.WaitForVideo();
    default:
      s.ShowDetails({82});
      s.HideDetails({83});
      s.OpenLocations({Place::Chapel});
      return s.Finish(AC::AC_USE_007_083);
  }
}

// The stone key opens the toy theatre in the nursery.
Step Action015(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::StoneKey);
      s.Sound(80);
      return s.Wait(1.2f);
    case 1:
      s.FadeIn(s.Image(49), 1);
      s.FadeIn(s.Image(50), 1);  // the silver ball
      s.FlagImages({49, 50}, true);
      return s.WaitForFades();
    default:
      s.HideDetails({89});
      s.ShowDetails({94});
      s.OpenLocations({Place::MazeEntrance});
      return s.Finish(AC::AC_USE_015_089);
  }
}

// The crowbar opens the crate in the hall (0) and the iron plate in the park (10); the second of the two spends it.
Step Action018(Script& s) {
  constexpr int kCrate = 42, kPlate = 179;
  const auto keep_for = [&](int other) { s.progress().limgshow[other] ? s.Keep() : s.UseUp(Item::Crowbar); };
  switch (s.phase()) {
    case 0:
      keep_for(kPlate);
      s.Sound(76);
      return s.Wait(0.3f);
    case 1:
      s.Image(41)->Enable();  // the map inside
      s.FadeOut(s.Image(kCrate), 1);
      return s.WaitForFades();
    case 2:
      s.FlagImages({41}, true);
      s.FlagImages({kCrate}, false);
      s.ShowDetails({98});
      s.HideDetails({99});
      return s.Finish(AC::AC_USE_018_099);

    case 10:
      keep_for(kCrate);
      s.RemoveImage(kPlate);
      s.ShowImage(180);
      s.PlayCloseupVideo("crawbarplate", {24, 86});
      return s.WaitForVideo();
    default:
      s.RemoveCloseupImage(29);
      s.HideCloseupDetails({28});
      s.ShowCloseupDetails({29});
      return s.Finish(AC::AC_USE_018_028);
  }
}

// The hammer breaks the plaster gnome, which holds a clipping.
Step Action032(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Hammer);
      s.Sound(41);
      return s.Wait(0.3f);
    case 1:
      s.FadeInEvenWhenSkipping(s.CloseupImage(23), 0.5f);
      s.FadeOut(s.CloseupImage(24), 0.5f);
      return s.WaitForFades(In::Closeup);
    default:
      s.RemoveImage(31);
      s.ShowImage(55);
      s.FlagCloseupImages({23}, true);
      s.FlagCloseupImages({24}, false);
      s.HideCloseupDetails({23});
      s.ShowCloseupDetails({24});
      return s.Finish(AC::AC_USE_032_023);
  }
}

}  // namespace

Stretch LumleyHouse() {
  return {{2, Action002},  {507, Action507}, {16, Action016}, {10, Action010}, {11, Action011},
          {14, Action014}, {7, Action007},   {15, Action015}, {18, Action018}, {32, Action032}};
}

}  // namespace game::story
