// The pit under the factory: a pulley raises the column, and a seesaw flings the ladder up.
#include "game/scripts/stretches.h"

namespace game::story {
namespace {

// The images that tell how things stand.
constexpr int kFallenColumn = 88;
constexpr int kPulleyOnHook = 89;
constexpr int kBarrelAtRight = 92;
constexpr int kSeesaw = 93;
constexpr int kBarrelUnderHook = 95;
constexpr int kLadderOnSeesaw = 99;

bool Shows(Script& s, int image) { return s.progress().limgshow[image]; }

// The barrel is a step under the hook (0), and later the middle of the seesaw (10).
Step Action052(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Barrel);
      s.Sound(162);
      return s.Wait(0.1f);
    case 1:
      s.FadeIn(s.Image(kBarrelUnderHook), 0.2f);
      return s.WaitForFades();
    case 2:
      s.FlagImages({kBarrelUnderHook}, true);
      s.HideDetails({162});
      s.ShowDetails({168});
      return s.Finish(AC::AC_USE_052_162);

    case 10:
      s.UseUp(Item::Barrel);
      s.Sound(163);
      return s.Wait(0.1f);
    case 11:
      s.FadeIn(s.Image(kBarrelAtRight), 0.2f);
      return s.WaitForFades();
    default:
      s.FlagImages({kBarrelAtRight}, true);
      s.HideDetails({170});
      if (Shows(s, kFallenColumn)) {  // too early: it has to be picked up again
        s.ShowDetails({167});
        s.MarkUndone({AC::AC_TAKE_052_1});
        return s.Finish();
      }
      s.ShowDetails({174});
      return s.Finish(AC::AC_USE_052_170);
  }
}

// The pulley goes on the hook.
Step Action048(Script& s) {
  switch (s.phase()) {
    case 0:
      if (!Shows(s, kBarrelUnderHook)) {
        s.Keep();
        return s.Refuse(101);
      }
      s.UseUp(Item::Pulley);
      s.PlayVideo("pulleyinplace");
      return s.WaitForVideo();
    default:
      s.ShowImage(kPulleyOnHook);
      s.HideDetails({163});
      return s.Finish(AC::AC_USE_048_163);
  }
}

// The rope, threaded through the pulley, raises the column off a heap of toys.
Step Action514(Script& s) {
  switch (s.phase()) {
    case 0:
      if (!Shows(s, kPulleyOnHook)) return s.Refuse(37);
      if (!Shows(s, kBarrelUnderHook)) return s.Refuse(77);
      s.PlayVideo("ropeinpulley");
      return s.WaitForVideo();
    case 1:
      s.RemoveImage(kFallenColumn);
      s.PlayVideo("liftcolumn", {6, 0});
      for (const int in_front : {90, kBarrelUnderHook, 98}) s.BringToFront(s.Image(in_front));
      return s.Wait(2);
    case 2:
      s.StopLocationVideo(7);  // the dust
      return s.WaitForVideo();
    default:
      s.RemoveImage(kPulleyOnHook);
      s.HideDetails({165});
      ShowSparkles(s);
      s.ShowDetails({166});
      return s.Finish(AC::AC_CLICK_165);
  }
}

// The saw cuts the end off a long plank, once the column no longer pinches it.
Step Action050(Script& s) {
  switch (s.phase()) {
    case 0:
      if (Shows(s, kFallenColumn)) {
        s.Keep();
        return s.Refuse(63);
      }
      s.UseUp(Item::Saw);
      s.Sound(161);
      return s.Wait(0.3f);
    case 1:
      s.FadeOut(s.Image(91), 0.5f);
      return s.WaitForFades();
    default:
      s.FlagImages({91}, false);
      s.HideDetails({164});
      s.MarkDone({AC::AC_USE_050_164});
      return s.Award(Item::Plank);
  }
}

// The plank on the barrel makes a seesaw.
Step Action053(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Plank);
      s.Sound(164);
      return s.Wait(0.1f);
    case 1:
      s.FadeIn(s.Image(kSeesaw), 0.2f);
      return s.WaitForFades();
    default:
      s.FlagImages({kSeesaw}, true);
      s.RemoveImage(kBarrelAtRight);
      s.ShowDetails({169, 171});
      s.HideDetails({174});
      return s.Finish(AC::AC_USE_053_174);
  }
}

// The rope ladder is laid on its left end.
Step Action049(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::RopeLadder);
      s.Sound(165);
      s.CloseLocations({Place::FactoryHatch, Place::Pit});
      return s.Wait(0.1f);
    case 1:
      s.FadeIn(s.Image(kLadderOnSeesaw), 0.2f);
      return s.WaitForFades();
    default:
      s.FlagImages({kLadderOnSeesaw}, true);
      s.HideDetails({169});
      s.Achieve("escaped_pit");
      return s.Finish(AC::AC_USE_049_169);
  }
}

// The weight is dropped on its right end.
Step Action051(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Weight);
      s.Sound(166);
      s.RemoveImage(kSeesaw);
      s.ShowImage(94);                   // the seesaw, tipped
      if (!Shows(s, kLadderOnSeesaw)) {  // nothing to fling: it has to be picked up again
        s.HideDetails({169, 171});
        s.ShowDetails({173});
        s.MarkUndone({AC::AC_TAKE_051_2});
        return s.Finish();
      }
      s.RemoveImage(kLadderOnSeesaw);
      s.PlayVideo("catapult", {514, 0});
      return s.WaitForVideo();
    default:
      s.ShowImage(104);  // the ladder, hanging
      s.HideDetails({171});
      s.ShowDetails({172});
      return s.Finish(AC::AC_USE_051_171);
  }
}

}  // namespace

Stretch Pit() {
  return {{52, Action052}, {48, Action048}, {514, Action514}, {50, Action050},
          {53, Action053}, {49, Action049}, {51, Action051}};
}

}  // namespace game::story
