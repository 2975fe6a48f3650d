// The new town: the footbridge and its fish, and Miss Fennel's flower shop.
#include "game/scripts/stretches.h"

namespace game::story {
namespace {

// The rotten bridge gives way and leaves its wreckage on the bank.
Step Action524(Script& s) {
  switch (s.phase()) {
    case 0:
      s.RemoveImage(188);
      s.HideDetails({233});
      s.ShowDetails({267});
      s.MarkDone({AC::AC_CLICK_233});
      s.PlayVideo("bridge");
      return s.Wait(0.5f);
    case 1:
      s.SayWithoutMarker(94);
      return s.Wait(3);
    case 2:
      s.ClearMessage();
      return s.WaitForVideo();
    case 3:
      if (!s.progress().showhosparticles) return s.Finish();
      FadeSparklesIn(s, 0.5f);
      return s.Wait(2);
    default:
      ShowSparkles(s);
      return s.Finish();
  }
}

Step CatchFish(Script& s) {
  constexpr int kLanded = 4;
  Stage& stage = s.game().stage;
  Sprite& fish = stage.spSpecial0;
  Sprite& water = stage.spSpecial1;  // hides the fish until it rises
  Sprite& rod = stage.spSpecial2;
  switch (s.phase()) {
    case 0:
      s.Keep();
      if (s.skipping()) return s.Goto(kLanded);
      fish = s.MakeSprite("game/caughtfish", {49, 407}, {874, 223}, {.name = "caught fish"});
      water = s.MakeSprite("game/fishingmask", {76, 600}, {876, 0}, {.name = "fishing mask"});
      rod = s.MakeSprite("game/fishingrod", {471, 478}, {431, 125}, {.name = "fishing rod"});
      s.FadeIn(fish, 0.7f);
      s.FadeIn(rod, 0.7f);
      s.Sound(122);
      return s.WaitForSound(122);
    case 1:
      s.MoveBy(fish, {0, -223}, 3);
      s.Sound(123);
      return s.WaitForSound(123);
    case 2:
      return s.Wait(0.7f);
    case 3:
      for (const Sprite& sprite : {fish, water, rod}) s.Destroy(sprite);
      return s.Next();
    default:
      s.HideDetails({234});
      s.ShowDetails({239});
      s.MarkDone({AC::AC_USE_071_234});
      return s.Award(Item::Fish);
  }
}

// The rod catches one fish (0) and no second (10), and hooks the medallion from the dolphin's hoop (5).
Step Action071(Script& s) {
  Sprite& rod = s.game().stage.spSpecial0;
  switch (s.phase()) {
    case 5:
      s.UseUp(Item::FishingRod);
      rod = s.MakeSprite("game/fishingrod2", {234, 582}, {474, 18}, {.name = "fishing rod"});
      s.FadeIn(rod, 0.3f);
      s.Sound(181);
      return s.Wait(1.5f);
    case 6:
      s.RemoveImage(155);
      s.HideDetails({243});
      s.Destroy(rod);
      s.MarkDone({AC::AC_USE_071_243});
      return s.Award(Item::ShellMedallion);
    case 10:
      return s.Refuse(122);
    default:
      return CatchFish(s);
  }
}

// The atomiser is filled at the dripping still.
Step Action068(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Atomiser);
      return s.Wait(0.6f);
    default:
      s.StopLocationVideo(17);
      s.HideDetails({219});
      s.MarkDone({AC::AC_USE_068_219});
      return s.Award(Item::MintSpray);
  }
}

// Miss Fennel has her nightingale back, and clears the pots off a book.
Step Action070(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Nightingale);
      return s.Wait(0.5f);
    case 1:
      s.FadeOut(s.Image(142), 0.8f);  // the empty hook
      s.FadeOut(s.Image(144), 0.8f);
      return s.WaitForFades();
    default:
      s.RemoveImage(142);
      s.RemoveImage(144);
      s.HideDetails({220});
      s.ShowDetails({221});
      return s.Finish(AC::AC_USE_070_220);
  }
}

// The frog's key opens Doctor Quill's door.
Step Action066(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::SurgeryKey);
      s.Sound(129);
      return s.Wait(1.8f);
    case 1:
      s.FadeOut(s.Image(109), 0.7f);
      return s.WaitForFades();
    default:
      s.RemoveImage(109);
      s.HideDetails({110});
      s.ShowDetails({111});
      return s.Finish(AC::AC_USE_066_110);
  }
}

}  // namespace

Stretch NewTown() { return {{524, Action524}, {71, Action071}, {68, Action068}, {70, Action070}, {66, Action066}}; }

}  // namespace game::story
