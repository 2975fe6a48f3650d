// The old town: Emil at Number Seven, and the five flowers that open the gate of vines.
#include <algorithm>
#include <array>

#include "game/scripts/stretches.h"

namespace game::story {
namespace {

// Emil's door is shut behind Nell after either visit.
void LeaveNumberSeven(Script& s) {
  s.CloseLocations({Place::NumberSeven});
  s.HideDetails({45});
}

// Phases 1 to 3 play at the door. Travel names 6 as the phase to go on with in Lantern Street, so
// 4 and 5 are never used, and the default case is phase 7.
Step TurnedAway(Script& s) {
  switch (s.phase()) {
    case 1:
      s.PlayVideo("jonesjr0", {240, 0});
      return s.Wait(8.2f);
    case 2:
      // The video has run for 8.2 seconds by now and is still playing. The line is spoken over it,
      // and phase 3 clears the text only when the video has ended.
      s.SayWithoutMarker(10);
      return s.WaitForVideo();
    case 3:
      s.ClearMessage();
      return s.Travel(Place::LanternStreet, 6);
    case 6:
      LeaveNumberSeven(s);
      return s.Wait(1);
    default:
      s.Narrate(50);
      s.OpenLocations({Place::RavenLane, Place::FairGate, Place::Crossroads});
      return s.Finish(AC::AC_CLICK_046_1);
  }
}

// Phases 11 to 18 run inside the house. The trip back to Lantern Street goes on at 21, which has
// no case of its own and so lands in the default.
Step LanternRelit(Script& s) {
  GameController& game = s.game();
  switch (s.phase()) {
    case 11:
      s.PlayVideo("jonesjr1", {148, 0});
      return s.Wait(7.7f);
    case 12:
      game.gui.glNumNews.SetActive(false);
      s.Say(12);
      return s.Wait(5);
    case 13:
    case 15:  // he draws breath
      s.ClearMessage();
      game.gui.spDialogBG->Enable();
      return s.Wait(0.3f);
    case 14:
      s.Say(13);
      return s.Wait(17);
    case 16:
      s.Say(15);
      return s.Wait(11);
    case 17: {
      // Swapping one lantern for the other must leave invidx as it was, so it is saved before and
      // written back after. UpdateInvBar comes last because the bar has to be refreshed from the
      // restored value.
      const int wind = s.progress().invidx;
      s.Consume(Item::ColdLantern);
      s.AddItem(Item::LitLantern);
      s.progress().invidx = wind;
      game.inventory.UpdateInvBar();
      s.ClearMessage();
      return s.WaitForVideo();
    }
    case 18:
      return s.Travel(Place::LanternStreet, 21);
    default:
      LeaveNumberSeven(s);
      return s.Finish(AC::AC_CLICK_046_2);
  }
}

// The knocker of Number Seven. Emil sends Nell away, unless she brings his lantern.
Step Action502(Script& s) {
  // Phase 0 picks the branch: a plain wait leads to phase 1 and TurnedAway, while Then(11) leads
  // to LanternRelit. The test for 11 has to come before the test for anything above 0, which 11
  // would also pass.
  constexpr int kWithLantern = 11;
  if (s.phase() >= kWithLantern) return LanternRelit(s);
  if (s.phase() > 0) return TurnedAway(s);
  s.EveryFrame([](Script& running) { running.game().messages.msgdur = 1000; });  // no line times out
  s.ClearMessage();
  s.Sound(18);
  if (!s.Carries(Item::ColdLantern)) return s.Wait(2);
  s.ScrollBarTo(Item::ColdLantern);
  return s.Wait(2).Then(kWithLantern);
}

// Nell has taken the cold lantern, which bears Emil's name.
Step Action505(Script& s) {
  switch (s.phase()) {
    case 0:
      s.ClearMessage();
      return s.Wait(0.7f);
    default:
      s.PlayInFull();
      s.NarrateAsDiru(36);
      // The location and detail 45 opened here are the same two that LeaveNumberSeven closes after
      // a visit, so a change to one place needs the same change in the other.
      s.OpenLocations({Place::NumberSeven});
      s.ShowDetails({45});
      return s.Finish();
  }
}

// The cane fishes the cloth from under Toby's bed (0), and later the rose from the shop window (10).
Step Action100(Script& s) {
  // Two separate runs share this switch: 0 and 1 for the bed, 10 and 11 for the window. A new
  // phase in the first run must stay below 10.
  switch (s.phase()) {
    case 0:
      // The cane is kept here because the window still needs it; the run from phase 10 uses it up.
      s.Keep();
      s.PlayCloseupVideo("canecloth", {32, 93});
      return s.WaitForVideo();
    case 1:
      s.RemoveCloseupImage(6);
      s.ShowCloseupImage(7);
      s.HideCloseupDetails({6});
      s.ShowCloseupDetails({7});
      return s.Finish(AC::AC_USE_100_006);

    case 10:
      s.UseUp(Item::Cane);
      s.PlayCloseupVideo("canewindow", {75, 85});
      return s.WaitForVideo();
    default:
      // Closeup image 9 and detail 9 are the ones that Action101 puts up, so this run builds on a
      // window that has already been cleaned.
      s.RemoveCloseupImage(9);
      s.ShowCloseupImage(10);
      s.HideCloseupDetails({9});
      s.ShowCloseupDetails({10});
      return s.Finish(AC::AC_USE_100_009);
  }
}

// The cloth cleans the shop window.
Step Action101(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Cloth);
      s.PlayCloseupVideo("cleanwindow", {75, 85});
      return s.WaitForVideo();
    default:
      s.RemoveCloseupImage(8);
      s.ShowCloseupImage(9);
      // Unlike its neighbours, 166 is an image of the location and not of the closeup, so the
      // change also shows once the closeup is left.
      s.RemoveImage(166);
      s.HideCloseupDetails({8});
      s.ShowCloseupDetails({9});
      return s.Finish(AC::AC_USE_101_008);
  }
}

// The first look at the raven's nest.
Step Action516(Script& s) {
  s.PlayInFull();
  if (s.phase() == 0) return s.Wait(0.5f);
  s.progress().seenraven = true;
  s.Narrate(103);
  return s.Finish();
}

// The images of Raven Lane.
constexpr int kRavenOnNest = 172;
constexpr int kFlowerInBeak = 173;
constexpr int kRavensShadow = 174;
constexpr int kBaubleOnTable = 175;

// Action105 handles phases 0 to 3 and from 9 on itself, and hands 4 to 8 to RavenFlight through
// its default case. The flight has exactly five phases to fill that gap, so adding one means
// moving kRavenHasFlown.
constexpr int kRavenSwoops = 4;
constexpr int kRavenHasFlown = 9;

Step RavenFlight(Script& s) {
  // Adding kBeak to the raven's position gives the flower's, so both travel side by side: the
  // flower goes from (901, 60) to (531, 427) while the raven goes from kNest to kTable.
  constexpr Vec2 kNest{880, -20}, kTable{510, 347}, kAway{-128, 256}, kBeak{21, 80}, kGround{605, 522};
  // This is a reference to the stage's own sprite, because the function returns after each phase
  // and a local sprite made in phase 4 would be lost by phase 6.
  Sprite& raven = s.game().stage.spSpecial0;
  const Sprite flower = s.Image(kFlowerInBeak);
  switch (s.phase()) {
    case kRavenSwoops:
      raven = s.MakeSprite("game/raven", {128, 160}, kNest, {.name = "raven"});
      s.Animate(raven, 0, 15, 0.64f, SAEB_LOOP);
      s.MoveTo(raven, kTable, 1.2f);
      s.FadeIn(raven, 0.1f);
      s.Sound(128);
      s.FadeOut(s.Image(kRavenOnNest), 0.1f);
      s.FadeOut(s.Image(kRavensShadow), 0.1f);
      s.ShowImage(kFlowerInBeak);
      flower->Move(kNest + kBeak, kTable + kBeak, 1.2f, SAEB_DISABLE);
      return s.Wait(0.1f);
    case kRavenSwoops + 1:
      s.RemoveImage(kRavenOnNest);
      // The flower is let go over the spot where it will land. It starts at x = 901 and would end
      // at 531, so x = 605 is reached after 296 of 370 pixels, four fifths of the way. The lambda
      // takes its copy of the sprite because it is still called after this function has returned.
      return s.WaitUntil([=](Script&) { return flower->m_Pos.x <= kGround.x; });
    case kRavenSwoops + 2:
      // The first move disables the flower when it ends, so it is enabled again in case that has
      // already happened. The new move replaces the flight with a drop of 100 pixels, from y = 422
      // to 522.
      flower->Enable();
      flower->Move(kGround - Vec2{0, 100}, kGround, 0.7f);
      return s.WaitForMove(raven);
    case kRavenSwoops + 3:
      s.MoveTo(raven, kAway, 2, SAEB_DISABLE);
      // The bauble is moved by the same (-638, -91) in the same 2 seconds as the raven, so it
      // seems to be carried off.
      s.MoveBy(s.Image(kBaubleOnTable), kAway - kTable, 2, SAEB_DISABLE);
      return s.WaitForMove(flower);
    default:
      s.Sound(127);
      return s.WaitForMove(raven).Then(kRavenHasFlown);
  }
}

// The raven swoops on the bauble and lets go of the flower in its beak.
Step Action105(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Bauble);
      // Skipping jumps over the whole flight, so what the flight would have left behind is set
      // here: no raven on the nest, the flower in view, the closeup shut. Phase 9 then clears the
      // shadow and the bauble for both paths.
      if (s.skipping()) {
        s.RemoveImage(kRavenOnNest);
        s.ShowImage(kFlowerInBeak);
        s.CloseCloseup();
        return s.Goto(kRavenHasFlown);
      }
      s.Sound(134);
      return s.Wait(0.01f);
    case 1:
      s.FadeIn(s.CloseupImage(16), 0.2f);
      return s.WaitForFades(In::Closeup);
    case 2:
      s.FlagCloseupImages({16}, true);
      return s.Wait(0.3f);
    case 3:
      s.ShowImage(kBaubleOnTable);
      s.CloseCloseup();
      return s.Wait(1).Then(kRavenSwoops);
    case kRavenHasFlown:
      s.RemoveImage(kRavensShadow);
      s.RemoveImage(kBaubleOnTable);
      s.HideDetails({177, 178});
      // This script completes two steps. The use of the bauble is marked here, because the Finish
      // in the next phase names only the taking of the flower.
      s.MarkDone({AC::AC_USE_105_012});
      return s.Next();
    case kRavenHasFlown + 1:  // Nell picks it up unasked, and it is shown like the prize of a hidden-object scene
      s.HideDetails({27});
      s.RemoveImage(kFlowerInBeak);
      s.AddItem(Item::TarnishedFlower);
      s.game().notify._OnHogSceneCompleted(Item::TarnishedFlower);
      return s.Finish(AC::AC_TAKE_106);
    default:
      return RavenFlight(s);
  }
}

// The tarnished flower comes up bright in the hotel's shoe polisher (0). It does not fit the lock as it is (10), and
// the brushes have to be turning (20).
Step Action106(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::TarnishedFlower);
      s.DestroyVideo();  // the turning brushes
      s.PlayCloseupVideo("brushing", {38, 266});
      return s.WaitForVideo();
    case 1:
      s.CloseCloseup();
      s.HideDetails({179});
      // Award ends the script without naming a step, so the step has to be marked before it.
      s.MarkDone({AC::AC_USE_106_016});
      return s.Award(Item::Sunflower);
    case 10:
      return s.Refuse(107);
    default:
      return s.Refuse(108);
  }
}

// The handle opens the mill's iron door.
Step Action008(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::DoorHandle);
      s.Sound(45);
      return s.Wait(0.3f);
    case 1:
      s.FadeOut(s.Image(14), 0.3f);
      return s.WaitForFades();
    default:
      s.FlagImages({14}, false);
      s.HideDetails({68});
      s.OpenLocations({Place::DynamoRoom});
      return s.Finish(AC::AC_USE_008_068);
  }
}

// One row per flower, so that the five scripts can share SetFlower. The closeup image is also the
// index into cimgshow, which serves as the record of the flowers already set.
struct Flower {
  int item;
  int closeup_image;
  int image;
  AC::ACT step;
};

constexpr Flower kRose{Item::Rose, 11, 183, AC::AC_USE_102_011};
constexpr Flower kViolet{Item::Violet, 12, 184, AC::AC_USE_104_011};
constexpr Flower kDaisy{Item::Daisy, 13, 185, AC::AC_USE_109_011};
constexpr Flower kTulip{Item::Tulip, 14, 186, AC::AC_USE_107_011};
constexpr Flower kSunflower{Item::Sunflower, 15, 187, AC::AC_USE_108_011};
constexpr std::array kFlowers{kRose, kViolet, kDaisy, kTulip, kSunflower};
// SetFlower uses phases 0 to 2, so the cue's entry has to lie above 2 for Action102 to tell the
// two runs apart.
constexpr int kLockOpens = cue::kFlowerLockOpens.entry;

// The flowers go into the lock in any order; the fifth opens it.
Step SetFlower(Script& s, const Flower& flower) {
  switch (s.phase()) {
    case 0:
      s.UseUp(flower.item);
      s.Sound(126);
      return s.Wait(0.01f);
    case 1:
      s.FadeIn(s.CloseupImage(flower.closeup_image), 0.2f);
      return s.WaitForFades(In::Closeup);
    default: {
      // The flag has to be set before the check below, which reads it back from cimgshow. With
      // four flowers already in, this one makes the fifth and all_of holds; checked earlier, the
      // lock would stay shut.
      s.FlagCloseupImages({flower.closeup_image}, true);
      s.ShowImage(flower.image);
      s.MarkDone({flower.step});
      const auto is_set = [&](const Flower& any) { return s.progress().cimgshow[any.closeup_image]; };
      return std::ranges::all_of(kFlowers, is_set) ? s.Chain(cue::kFlowerLockOpens) : s.Finish();
    }
  }
}

Step OpenFlowerLock(Script& s) {
  constexpr int kGate = 167;
  switch (s.phase()) {
    case kLockOpens:
      return s.Wait(0.8f);
    case kLockOpens + 1:
      s.CloseCloseup();
      return s.Wait(0.5f);
    case kLockOpens + 2:
      s.Sound(145);
      return s.Wait(0.7f);
    case kLockOpens + 3:
      s.FadeOut(s.Image(kGate), 1);
      // The flowers fade in the same second as the gate, so that none is left hanging in the air.
      for (const Flower& flower : kFlowers) s.FadeOut(s.Image(flower.image), 1);
      return s.WaitForFades();
    default:
      s.RemoveImage(kGate);
      for (const Flower& flower : kFlowers) s.RemoveImage(flower.image);
      s.HideDetails({175});
      s.ShowDetails({6});
      s.Achieve("flower_lock");
      return s.Finish();
  }
}

// Only this flower's script looks at kLockOpens, so the opening of the lock runs here whichever
// flower was the last one set.
Step Action102(Script& s) { return s.phase() < kLockOpens ? SetFlower(s, kRose) : OpenFlowerLock(s); }
Step Action104(Script& s) { return SetFlower(s, kViolet); }
Step Action107(Script& s) { return SetFlower(s, kTulip); }
Step Action108(Script& s) { return SetFlower(s, kSunflower); }
Step Action109(Script& s) { return SetFlower(s, kDaisy); }

}  // namespace

// Pairs each script's number with its function. The numbers are written without leading zeros,
// since C++ would read 008 as a malformed octal number.
Stretch OldTown() {
  return {{502, Action502}, {505, Action505}, {100, Action100}, {101, Action101}, {516, Action516},
          {105, Action105}, {106, Action106}, {8, Action008},   {102, Action102}, {104, Action104},
          {107, Action107}, {108, Action108}, {109, Action109}};
}

}  // namespace game::story
