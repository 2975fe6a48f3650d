// Doctor Quill's house: the safe, the lift, and the laboratory with its machines.
#include <string>

#include "engine/service.h"
#include "game/minigames/microscope.h"
#include "game/minigames/picture_tiles.h"
#include "game/minigames/safe_buttons.h"
#include "game/scripts/stretches.h"

namespace game::story {
namespace {

// The missing button goes back into the safe.
Step Action089(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::SafeButton);
      s.Sound(191);
      return s.Wait(0.1f);
    case 1:
      // Nothing is faded in for the button itself: the picture of the empty socket fades away
      // instead, and is removed for good in the last phase.
      s.FadeOut(s.Image(115), 0.2f);  // its empty socket
      return s.WaitForFades();
    case 2:
      return s.Wait(0.5f);
    default:
      s.RemoveImage(115);
      s.HideDetails({266});
      // The puzzle counts as solvable only from here on, once the socket is filled, and its lit
      // buttons appear at the same moment.
      s.progress().mg_solvable[SafeButtons::kNumber] = true;
      s.game().minigames.Get<SafeButtons>().FadeInLitButtons();
      s.OfferInfoButton(0);
      return s.Finish(AC::AC_USE_089_266);
  }
}

// The birth certificate tells whose shadow the Ombrel is.
Step Action517(Script& s) {
  switch (s.phase()) {
    case 0:
      s.RemoveImage(116);
      s.ShowImage(117);  // the brass hand under it
      s.HideDetails({197});
      s.ShowDetails({198});
      s.PlayVideo("birthcertificate");
      return s.WaitForVideo();
    case 1:
      s.Narrate(146);
      return s.Wait(7);
    default:
      return s.Finish(AC::AC_CLICK_197);
  }
}

// With its hand back, the skeleton slides its cabinet off a lift; the Ombrel has been watching.
Step Action055(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::BrassHand);
      s.PlayVideo("docsecretdoor", {0, 128});
      return s.WaitForVideo();
    case 1:
      s.RemoveImage(112);
      s.HideDetails({195});
      s.ShowDetails({196});
      // The step is marked here because neither way out names it: a skipping player finishes at
      // once without the plea, and otherwise the plea is chained after 0.7 seconds.
      s.MarkDone({AC::AC_USE_055_195});
      return s.skipping() ? s.Finish() : s.Wait(0.7f);
    default:
      return s.Chain(cue::kPleaAtTheLift);
  }
}

// The lift's cage, for the length of a ride.
struct Cabin {
  // These are left edges of doors 250 pixels wide. Shut, the left door covers 248 to 498 and the
  // right one 497 to 747, so they overlap by a pixel and leave no gap. Open, they lie at 1 and
  // 744, where the side walls stand.
  static constexpr Vec2 kLeftOpen{1, 0}, kLeftShut{248, 0}, kRightOpen{744, 0}, kRightShut{497, 0};

  // Both views are made enabled; RideLift then disables the one that the ride leads to.
  void Build(Script& s) {
    spElevatorBG_1 = s.MakeSprite("game/ElevatorBG-1", {1024, 600}, {512, 300}, {.centred = true});
    spElevatorBG0 = s.MakeSprite("game/ElevatorBG0", {1024, 600}, {512, 300}, {.centred = true});
    spElevatorDoorLeft = s.MakeSprite("game/ElevatorDoorLeft", {250, 600}, kLeftOpen);
    spElevatorDoorRight = s.MakeSprite("game/ElevatorDoorRight", {250, 600}, kRightOpen);
    spElevatorWallLeft = s.MakeSprite("game/ElevatorWallLeft", {251, 600}, {0, 0});
    spElevatorWallRight = s.MakeSprite("game/ElevatorWallRight", {280, 600}, {744, 0});
  }

  // Both doors take the same 0.7 seconds, and the step waits for the two of them, so the next
  // phase finds them at rest.
  Step MoveDoors(Script& s, Vec2 left, Vec2 right) const {
    s.MoveTo(spElevatorDoorLeft, left, 0.7f);
    s.MoveTo(spElevatorDoorRight, right, 0.7f);
    return s.WaitForMoves();
  }

  Sprite spElevatorBG_1, spElevatorBG0;  // the laboratory and the surgery, seen from inside
  Sprite spElevatorDoorLeft, spElevatorDoorRight, spElevatorWallLeft, spElevatorWallRight;
};

// Runs from phase 1, on arrival in the lift, to 10, the default case. The cabin is a shared
// service because its sprites have to outlive the single call that each phase gets.
Step RideLift(Script& s, bool going_down) {
  Cabin& cabin = engine::Service<Cabin>();
  Stage& stage = s.game().stage;
  // These copies are taken before the switch, so in phase 1 they do not yet hold the sprites that
  // Build is about to make. That is why phase 1 goes to the cabin's own members, while later
  // phases can use from and to.
  const Sprite from = going_down ? cabin.spElevatorBG0 : cabin.spElevatorBG_1;
  const Sprite to = going_down ? cabin.spElevatorBG_1 : cabin.spElevatorBG0;
  switch (s.phase()) {
    case 1:
      // Takes back the flag that Action518 set for the trip here, now that the cabin is about to
      // be built behind the black sprite.
      s.game().skipping = false;
      cabin.Build(s);
      (going_down ? cabin.spElevatorBG_1 : cabin.spElevatorBG0)->Disable();
      stage.spBlack->ResetAlpha();
      stage.spBlack->Enable();
      s.FadeOut(stage.spBlack, 0.3f);
      return s.WaitForFade(stage.spBlack);
    case 2:
      s.Sound(148);
      return s.Wait(0.5f);
    case 3:
      return cabin.MoveDoors(s, Cabin::kLeftShut, Cabin::kRightShut);
    case 4:
      // The views change places while the doors are shut, so the swap is not seen.
      from->Disable();
      to->Enable();
      return s.Wait(0.2f);
    case 5: {  // the shaft slides past on either side
      // The level is 0 going down and -1 going up, which makes the names liftleft0 and liftright0,
      // or liftleft-1 and liftright-1.
      const std::string level = std::to_string(s.game().elevatorlevel);
      s.PlayVideo("liftleft" + level, {172, 0});
      s.PrepareNextVideo("liftright" + level, {742, 0});
      // The right side is only prepared, and then started by hand in the same phase, so that both
      // sides of the shaft move together. It is likewise destroyed by hand in the next phase.
      stage.spvActVid1->Play();
      return s.WaitForVideo();
    }
    case 6:
      s.Destroy(stage.spvActVid1);
      s.Sound(148);
      return s.Wait(0.2f);
    case 7:
      return cabin.MoveDoors(s, Cabin::kLeftOpen, Cabin::kRightOpen);
    case 8:
      // The doors and walls go first, leaving only the view ahead to grow to five times its size
      // and fade, as if Nell stepped out into it.
      for (const Sprite& part :
           {cabin.spElevatorDoorLeft, cabin.spElevatorDoorRight, cabin.spElevatorWallLeft, cabin.spElevatorWallRight}) {
        s.Destroy(part);
      }
      return s.Wait(0.2f);
    case 9:
      to->Scale(1, 5, 0.7f, SAEB_DISABLE);
      s.FadeOut(to, 0.7f);
      return s.WaitForFades();
    default:
      s.Destroy(from);
      s.Destroy(to);
      // Counted only when a shown ride is over. Once this reaches 0, Action518 takes Nell straight
      // across.
      --s.progress().nRemainingElevatorAnimations;
      return s.FinishIn(going_down ? Place::Laboratory : Place::Surgery);
  }
}

// The lift between the surgery and the laboratory. Only the first rides are shown.
Step Action518(Script& s) {
  s.PlayInFull();
  GameController& game = s.game();
  if (s.phase() > 0) return RideLift(s, game.elevatorlevel == 0);
  // The direction is read from where Nell stands, which works only in phase 0. After the trip to
  // the lift her place no longer tells, so elevatorlevel carries it through the later phases.
  const bool going_down = s.progress().curloc == Place::Surgery;
  game.elevatorlevel = going_down ? 0 : -1;
  if (s.progress().nRemainingElevatorAnimations <= 0) {
    return s.FinishIn(going_down ? Place::Laboratory : Place::Surgery);
  }
  game.skipping = true;  // the cabin must not fade in before it has its walls
  return s.Travel(Place::Lift, 1);
}

// The screwdriver takes the lid off the power panel. Each screw has two phases: turning it, and moving on.
Step Action060(Script& s) {
  constexpr auto& kScrews = world::MG::MG12_SCREWPOS;
  // Phase 0 sets the tool on screw 0, odd phases turn a screw, and even ones move to screw phase /
  // 2. With four screws, say, phases 1, 3, 5 and 7 turn, 2, 4 and 6 move to screws 1, 2 and 3, and
  // 8 lifts the lid. That last phase needs its own case, since the default would read one past the
  // end of kScrews.
  constexpr int kLastScrewOut = 2 * kScrews.size();
  Sprite& tool = s.game().stage.spSpecial0;
  const Sprite lid = s.game().minigames.Get<PictureTiles>().spMG12_Lid;
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Screwdriver);
      if (s.skipping()) return s.Goto(kLastScrewOut);
      tool = s.MakeSprite("game/screwdriver", {256, 512}, kScrews[0], {.album = In::Board, .name = "screwdriver"});
      return s.Next();
    case kLastScrewOut:
      tool->StopAnim();
      s.FadeOut(tool, 0.3f);
      s.MoveTo(lid, {-500, 600}, 0.8f, SAEB_DISABLE);
      // The lid takes 0.8 seconds and the tool fades in 0.3, so waiting for the lid covers both.
      return s.WaitForMove(lid);
    case kLastScrewOut + 1:
      s.HideDetails({208});
      s.FlagImages({127}, false);
      s.SetUpMinigame(PictureTiles::kNumber);
      s.OfferInfoButton(0);
      return s.Finish(AC::AC_USE_060_208);
    default:
      if (s.phase() % 2 == 1) {
        s.Sound(169);
        s.Animate(tool, 0, 3, 0.2f, SAEB_LOOP);
        return s.Wait(0.7f);
      }
      const int curscrew = s.phase() / 2;
      tool->StopAnim();
      s.MoveTo(tool, kScrews[curscrew], 0.3f);
      return s.WaitForMove(tool);
  }
}

struct Teleporter {
  // A pointer to the member of Progress that counts the rides still to be shown, so that one
  // function can serve both lines.
  int Progress::*rides_to_show;
  std::string_view video;
  int target;
  bool needs_power;
};

Step Teleport(Script& s, const Teleporter& booth) {
  constexpr int kUnpowered = 129;  // an image
  s.PlayInFull();
  // A reference, so that the count is lowered in the progress itself. It drops only in the last
  // phase: with 1 left, the test below still passes after the video, the count then becomes 0, and
  // the next trip goes straight to its target.
  int& rides_to_show = s.progress().*booth.rides_to_show;
  if (rides_to_show <= 0) return s.FinishIn(booth.target);
  if (s.phase() == 0) {
    s.game().hints.HideArrow();
    // The booth refuses while the image for the missing power is showing. This comes before the
    // video and leaves the count alone.
    if (booth.needs_power && s.progress().limgshow[kUnpowered]) return s.Refuse(112);
    s.PlayVideo(booth.video);
    return s.WaitForVideo();
  }
  --rides_to_show;
  return s.FinishIn(booth.target);
}

// The ways out and back share one counter, so a round trip with both videos uses up two rides.
// Only the ways out ask for power.
constexpr auto kIslandRides = &Progress::nRemainingTeleport1Animations;
constexpr auto kMountainRides = &Progress::nRemainingTeleport2Animations;

Step Action519(Script& s) { return Teleport(s, {kIslandRides, "teleport1", Place::IslandLanding, true}); }
Step Action520(Script& s) { return Teleport(s, {kMountainRides, "teleport2", Place::MountainTop, true}); }
Step Action521(Script& s) { return Teleport(s, {kIslandRides, "teleport1back", Place::TeleporterRoom, false}); }
Step Action522(Script& s) { return Teleport(s, {kMountainRides, "teleport2back", Place::TeleporterRoom, false}); }

// The duplicator's dial, by location video.
constexpr int kDialIdle = 29;
// Action057 turns the idle dial to ready, and Action525 turns ready to spent, each stopping the
// old video as well as starting the new one.
constexpr int kDialReady = 30;
constexpr int kDialSpent = 31;

// The fish goes into the duplicator (0); the dolphin will not work for just one.
Step Action057(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Fish);
      s.Sound(177);
      return s.Wait(0.1f);
    case 1:
      s.FadeIn(s.Image(124), 0.2f);
      return s.WaitForFades();
    case 2:
      s.ShowImage(124);
      s.ShowDetails({235});  // the lever
      s.HideDetails({236});
      s.StopLocationVideo(kDialIdle);
      s.StartLocationVideo(kDialReady);
      return s.Finish(AC::AC_USE_057_236);
    // Phases 0 to 2 belong to the fish, so the dolphin has to enter at a higher one. Nothing is
    // used up on this path.
    default:
      return s.Refuse(124);
  }
}

// The lever: a flash, and there are two fish.
Step Action525(Script& s) {
  // The phase that sets the final state. Skipping jumps to it from phase 1, after the ready dial
  // has been stopped, which both paths need.
  constexpr int kCopied = 4;
  const Sprite flash = s.Image(126);
  switch (s.phase()) {
    case 0:
      s.SoundEvenWhenSkipping(178);
      return s.Wait(0.7f);
    case 1:
      s.StopLocationVideo(kDialReady);
      if (s.skipping()) return s.Goto(kCopied);
      s.Sound(179);
      s.FadeIn(flash, 0.2f);
      return s.WaitForFades();
    case 2:
      // The flash wavers between full and 0.7 opacity, 0.2 seconds each way, so about ten swings
      // fit into the wait.
      flash->Fade(1, 0.7f, 0.2f, SAEB_PINGPONG);
      return s.Wait(2);
    case 3:
      // The second fish appears in 0.2 seconds while the flash takes 3 to die away, so it is
      // already there when the glare clears.
      s.FadeIn(s.Image(125), 0.2f);
      s.FadeOut(flash, 3);
      return s.WaitForFades();
    default:
      // Needed for the skipping path as well, where the fade that brings in the second fish never
      // ran.
      s.ShowImage(125);
      s.StartLocationVideo(kDialSpent);
      s.HideDetails({235});
      s.ShowDetails({237, 238});
      return s.Finish(AC::AC_CLICK_235);
  }
}

// Nell props the recipe up beside the microscope, of her own accord.
Step Action056(Script& s) {
  // PropUp gets each phase below kProppedUp, so the microscope is set up only once the recipe is
  // in place.
  if (s.phase() < kProppedUp) return PropUp(s, {.item = Item::Recipe, .image = 123, .remark = 137});
  s.SetUpMinigame(Microscope::kNumber);
  s.OfferInfoButton(0);
  return s.Finish();
}

// The dart is dipped in the sleeping draught.
Step Action087(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Dart);
      s.Sound(199);
      return s.Wait(0.1f);
    default:
      // Award names no step, so the dipping is marked first. The plain dart was already used up in
      // phase 0, and the dipped one takes its place.
      s.MarkDone({AC::AC_USE_087_272});
      return s.Award(Item::SleepDart);
  }
}

}  // namespace

Stretch QuillsHouse() {
  return {{89, Action089},  {517, Action517}, {55, Action055},  {518, Action518}, {60, Action060},
          {519, Action519}, {520, Action520}, {521, Action521}, {522, Action522}, {57, Action057},
          {525, Action525}, {56, Action056},  {87, Action087}};
}

}  // namespace game::story
