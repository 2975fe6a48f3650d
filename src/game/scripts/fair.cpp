// The fair and its ghost train, and the coin on a string that works every slot in town.
#include "game/minigames/chains.h"
#include "game/minigames/claw_crane.h"
#include "game/minigames/coffee_machine.h"
#include "game/minigames/mole_hammer.h"
#include "game/scripts/stretches.h"

namespace game::story {
namespace {

// A machine's skip meter runs from the moment the coin goes in.
void PayForRound(Script& s, int mg) {
  EndMinigameLesson(s);
  s.Keep();
  // Once this game's meter has filled, a new round leaves the skip as it is; otherwise skipping is
  // disabled and the meter shown.
  if (!s.progress().skipfull[mg]) {
    s.game().meters.DisableSkip();
    s.game().gui.spSkipMeter->Enable();
  }
  // The callback runs after this function has returned, so mg is captured by value.
  s.EveryFrame([mg](Script& running) { running.game().meters.UpdateSkip(mg); });
}

// The coin comes back on its string.
void DangleCoin(Script& s) {
  // There is no UseUp, unlike in the scripts for the plush mole or the oil can: the coin is only
  // put down, so the next machine can take it too.
  s.game().inventory.UnselectItem();
  s.game().inventory.DropInvObj();
}

Step CoinInMoleGame(Script& s) {
  // The function is entered anew for each phase, so the sprite is kept in the stage's spSpecial0;
  // a local variable would lose it between phase 0, which makes it, and phase 1, which destroys
  // it.
  Sprite& coin = s.game().stage.spSpecial0;
  MoleHammer& moles = s.game().minigames.Get<MoleHammer>();
  switch (s.phase()) {
    case 0:
      PayForRound(s, MoleHammer::kNumber);
      s.StopMusic(1);
      coin = s.MakeSprite("minigames/mg0/mg0_insertcoin", {128, 128}, {4, 366}, {.name = "mg0_insertcoin"});
      s.Animate(coin, 0, 7, 0.5f, SAEB_DISABLE);
      return s.WaitForAnimation(coin);
    case 1:
      s.Destroy(coin);
      s.Sound(21);
      return s.Wait(1);
    case 2:
      moles.LightUp();
      s.Sound(22);
      return s.Wait(1);
    default:
      moles.StartRound();
      return s.Finish();
  }
}

Step CoinInClawCrane(Script& s) {
  Sprite& coin = s.game().stage.spSpecial0;
  switch (s.phase()) {
    // The first case is 10 because Action004 passes phases 10 to 19 here and kCoinInClawCrane
    // enters at 10; the default is reached as phase 13.
    case 10:
      PayForRound(s, ClawCrane::kNumber);
      coin = s.MakeSprite("minigames/mg1/mg1_insertcoin", {104, 128}, {171, 407},
                          {.album = In::Board, .name = "mg1_insertcoin"});
      s.Animate(coin, 0, 15, 0.8f, SAEB_DISABLE);
      return s.WaitForAnimation(coin);
    case 11:
      s.Destroy(coin);
      s.Sound(21);
      return s.Wait(0.3f);
    case 12:
      s.Sound(32);
      return s.Wait(0.1f);
    default:
      s.game().minigames.Get<ClawCrane>().StartRound();
      s.game().cursor.SetPointer(kCursorPlain);
      return s.Finish();
  }
}

Step CoinInNewspaperBox(Script& s) {
  switch (s.phase()) {
    case 20:
      DangleCoin(s);
      s.PlayCloseupVideo("newscoin", {192, 82});
      return s.WaitForVideo();
    case 21:
      s.FadeOut(s.CloseupImage(21), 0.5f);  // the flap
      return s.WaitForFades(In::Closeup);
    default:
      s.RemoveCloseupImage(21);
      s.RemoveImage(47);
      s.HideCloseupDetails({19});
      s.ShowCloseupDetails({20});
      return s.Finish(AC::AC_USE_004_118);
  }
}

Step CoinInShoePolisher(Script& s) {
  s.PlayInFull();
  switch (s.phase()) {
    case 30:
      DangleCoin(s);
      s.PlayCloseupVideo("shoecoin", {262, 92});
      return s.WaitForVideo();
    default:
      s.PlayCloseupVideo("shoebrush", {38, 266}, SAEB_LOOP);  // turns until the closeup is closed
      s.HideCloseupDetails({14, 15});
      s.ShowCloseupDetails({16});
      return s.Finish();
  }
}

// The machine wakes with a run of its lamps, one phase each.
Step CoinInCoffeeMachine(Script& s) {
  s.PlayInFull();
  if (s.phase() == 40) {
    DangleCoin(s);
    s.PlayVideo("mg8_insertcoin", {618, 16}, {.album = In::Closeup});
    return s.WaitForVideo();
  }
  CoffeeMachine& machine = s.game().minigames.Get<CoffeeMachine>();
  // Phase 41 gives 0 and lights lamp 0; phase 42 gives 1, puts lamp 0 out and lights lamp 1. At
  // kLamps the last lamp goes out, no other is lit, and the script runs on to its end.
  const int mg8_cnt = s.phase() - 41;
  if (mg8_cnt == 0) {
    s.Sound(186);
  } else {
    machine.Lamp(mg8_cnt - 1)->Disable();
  }
  if (mg8_cnt < CoffeeMachine::kLamps) {
    machine.Lamp(mg8_cnt)->Enable();
    return s.Wait(world::MG::MG8_LIGHTDUR);
  }
  s.HideDetails({245});
  s.progress().mg8_active = true;
  return s.Finish();
}

Step Action004(Script& s) {
  // The machines share script 4, and the tens of the phase tell them apart, so the entry phase
  // picks the machine and the first four must each finish within ten phases. The coffee machine
  // comes last because its phases grow with kLamps and have no upper limit there.
  if (s.phase() < 10) return CoinInMoleGame(s);
  if (s.phase() < 20) return CoinInClawCrane(s);
  if (s.phase() < 30) return CoinInNewspaperBox(s);
  if (s.phase() < 40) return CoinInShoePolisher(s);
  return CoinInCoffeeMachine(s);
}

// Mrs Dabney gives her cheese for the plush mole.
Step Action005(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::PlushMole);
      return s.Wait(0.5f);
    case 1:
      s.PlayVideo("clerk3", kClerk);
      return s.Wait(0.5f);
    case 2:
      s.Say(34);
      return s.WaitForVideoOrClick();
    default:
      s.ShowImage(35);
      s.ShowDetails({90});
      // Her detail is 47 at first and 105 once Action500 has ended, so both are hidden to cover
      // either state.
      s.HideDetails({47, 105});
      s.ClearMessage();
      return s.Finish(AC::AC_USE_005_047);
  }
}

// The bone key in the skull's eye lets the five chains down.
Step Action103(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::BoneKey);
      s.Sound(133);
      return s.Wait(0.01f);
    case 1:
      s.FadeOut(s.CloseupImage(18), 0.2f);  // the empty keyhole
      return s.WaitForFades(In::Closeup);
    case 2:
      return s.Wait(0.8f);
    default:
      s.FlagCloseupImages({18}, false);
      s.HideCloseupDetails({17});
      s.HideDetails({184});
      s.ShowImage(170);
      s.CloseCloseup();
      s.game().minigames.Get<Chains>().LetDown();
      s.progress().mg_solvable[Chains::kNumber] = true;
      s.game().meters.UpdateSkip(Chains::kNumber);
      s.OfferInfoButton(0);
      // At another tutphase the chains come down without the lesson.
      if (s.progress().tutphase == kLessonMinigame) Teach(s, kLessonMinigame);
      return s.Finish(AC::AC_USE_103_017);
  }
}

// The duster sweeps the cobwebs from the prop shelves.
Step Action012(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Duster);
      s.PlayVideo("duster", {824, 48});
      s.BringFogToFront();
      FadeSparklesIn(s, 0.25f);
      // Removed as the clip starts, so the room behind is already without it when the clip ends.
      s.RemoveImage(46);
      return s.WaitForVideo();
    default:
      ShowSparkles(s);
      s.HideDetails({103});
      s.ShowDetails({59});
      return s.Finish(AC::AC_USE_012_103);
  }
}

void PauseGears(Script& s, bool pause) {
  if (s.skipping()) return;
  for (const int gear : {15, 16, 18}) s.LocationVideo(gear)->PauseVideo(pause);
}

// Oil frees the wheel that pinches a clipping. The clip covers the whole room, so all else holds still.
Step Action023(Script& s) {
  GameController& game = s.game();
  switch (s.phase()) {
    case 0:
      game.stage.alHelp->Disable();
      s.UseUp(Item::OilCan);
      game.sparkles.Suspend();
      game.gui.HideNewsCounter();
      // Only prepared here; the gears run on until phase 1 stops them and starts the clip.
      s.PrepareVideo("oilwheel");
      return s.Next();
    case 1:
      PauseGears(s, true);
      s.StartVideo();
      // Waits for the last frame and leaves the clip in place while phase 2 sets the gears, the
      // counter and the sparkles going again; phase 3 then removes it.
      return s.WaitForLastFrame();
    case 2:
      PauseGears(s, false);
      game.gui.RestoreNewsCounter();
      game.sparkles.Resume();
      return s.Next();
    default:
      s.DestroyVideo();
      s.HideDetails({114});
      return s.Finish(AC::AC_USE_023_114);
  }
}

}  // namespace

// The numbers are those a Cue names as its script: {4, 10} leads to Action004 with phase 10, the
// claw crane.
Stretch Fair() { return {{4, Action004}, {5, Action005}, {103, Action103}, {12, Action012}, {23, Action023}}; }

}  // namespace game::story
