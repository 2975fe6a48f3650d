// Beyond the teleporters: the island's garden, and the terrace under the moon.
#include "game/scripts/stretches.h"

namespace game::story {
namespace {

// Mint drives the bees from the cave's mouth.
Step Action069(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::MintSpray);
      return s.Wait(0.6f);
    case 1:
      s.StopLocationVideo(22);
      s.PlayVideo("beesleave", {558, 0});
      return s.WaitForVideo();
    default:
      s.HideDetails({217});
      s.ShowDetails({218});
      return s.Finish(AC::AC_USE_069_217);
  }
}

// The axe makes firewood of the dead tree.
Step Action072(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Axe);
      s.Sound(202);
      return s.Wait(0.4f);
    case 1:
      s.FadeOut(s.Image(145), 0.5f);
      return s.WaitForFades();
    default:
      s.RemoveImage(145);
      s.HideDetails({216});
      s.MarkDone({AC::AC_USE_072_216});
      return s.Award(Item::Firewood);
  }
}

// By moonlight the blank page shows its drawing, and silver dust gathers in its fold.
Step Action093(Script& s) {
  constexpr Vec2 kHeldUp{288, 88};
  constexpr int kRead = 5;
  Stage& stage = s.game().stage;
  Sprite& blank = stage.spSpecial0;
  Sprite& drawing = stage.spSpecial1;
  Sprite& marker = stage.spSpecial2;
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::BlankPage);
      return s.skipping() ? s.Goto(kRead) : s.Wait(0.1f);
    case 1:
      LowerMusic(s, 0.7f);
      blank = s.MakeSprite("game/moonlightpaperblank", {512, 512}, {288, 600}, {.name = "Moonlight paper blank"});
      drawing = s.MakeSprite("game/moonlightpaper", {512, 512}, kHeldUp, {.name = "Moonlight paper"});
      drawing->Disable();
      s.MoveTo(blank, kHeldUp, 0.5f);
      return s.WaitForMoves();
    case 2:
      s.Sound(130);
      return s.Wait(0.5f);
    case 3:
      s.FadeIn(drawing, 5);
      return s.WaitForFades();
    case 4:
      RaiseMusic(s, 0.7f);
      marker = MakeLetterMarker(s);
      return s.WaitForClick();
    default:
      for (const Sprite& sprite : {blank, drawing, marker}) s.Destroy(sprite);
      s.HideDetails({274});
      s.MarkDone({AC::AC_USE_093_274});
      return s.Award(Item::MoonDust);
  }
}

// The dust opens the lily in the pond.
Step Action094(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::MoonDust);
      s.Sound(200);
      return s.Wait(0.2f);
    case 1:
      s.FadeIn(s.CloseupImage(32), 0.9f);
      return s.WaitForFades(In::Closeup);
    default:
      s.RemoveCloseupImage(30);
      s.ShowCloseupImage(32);
      s.HideCloseupDetails({30});
      s.ShowCloseupDetails({31});
      return s.Finish(AC::AC_USE_094_030);
  }
}

// The net lands the open lily (0), and sweeps over the shut bud in vain (10).
Step Action079(Script& s) {
  const Sprite net = s.CloseupImage(31);
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Net);
      s.Sound(201);
      return s.Wait(0.9f);
    case 1:
      s.RemoveCloseupImage(32);
      s.HideDetails({275});
      s.MarkDone({AC::AC_USE_079_031});
      return s.Award(Item::MoonLily);

    case 10:
      s.PlayInFull();
      s.Keep();
      s.Sound(201);
      return s.Wait(0.2f);
    case 11:
      s.FadeIn(net, 0.9f);
      return s.WaitForFades(In::Closeup);
    case 12:
      return s.Wait(1);
    case 13:
      s.FadeOut(net, 0.9f);
      return s.WaitForFades(In::Closeup);
    default:
      return s.Finish();
  }
}

}  // namespace

Stretch FarPlaces() { return {{69, Action069}, {72, Action072}, {93, Action093}, {94, Action094}, {79, Action079}}; }

}  // namespace game::story
