// The zoo: the nightingale, the dolphin, Mr Bramble's coffee and the rhino before the palm house.
#include <array>
#include <exception>

#include "engine/log.h"
#include "game/scripts/stretches.h"

namespace game::story {
namespace {

// Seed brings the nightingale down to the feeder.
Step Action074(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Birdseed);
      s.Sound(174);
      return s.Wait(0.8f);
    case 1:
      s.FadeOut(s.Image(152), 0.7f);
      return s.WaitForFades();
    default:
      s.RemoveImage(152);
      s.HideDetails({231});
      s.ShowDetails({232});
      return s.Finish(AC::AC_USE_074_231);
  }
}

// The cage catches it there (0); it holds neither bees nor mint oil.
Step Action075(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Birdcage);
      s.Sound(175);
      return s.Wait(0.2f);
    case 1:
      s.FadeOut(s.Image(151), 0.7f);
      return s.WaitForFades();
    case 2:
      s.RemoveImage(151);
      s.HideDetails({232});
      s.MarkDone({AC::AC_USE_075_232});
      return s.Award(Item::Nightingale);
    default:
      return s.Refuse(116);
  }
}

// The dolphin's feeding rack, by image.
constexpr int kRackEmpty = 189;
constexpr int kOneFish = 153;
constexpr int kTwoFish = 154;

// Either fish goes on the first free hook. The walkthrough counts hooks, not fish.
Step HangFish(Script& s, int fish) {
  const bool first = s.progress().limgshow[kRackEmpty];
  switch (s.phase()) {
    case 0:
      s.UseUp(fish);
      s.Sound(180);
      return s.Wait(0.1f);
    case 1:
      first ? s.FadeOut(s.Image(kRackEmpty), 0.2f) : s.FadeIn(s.Image(kTwoFish), 0.2f);
      return s.WaitForFades();
    default:
      if (first) {
        s.RemoveImage(kRackEmpty);
        return s.Finish(AC::AC_USE_058_241);
      }
      s.ShowImage(kTwoFish);
      s.RemoveImage(kOneFish);
      s.HideDetails({241});
      return s.Finish(AC::AC_USE_059_241);
  }
}

Step Action058(Script& s) { return HangFish(s, Item::OriginalFish); }
Step Action059(Script& s) { return HangFish(s, Item::CopiedFish); }

// The bell calls the dolphin. It only looks, unless two fish hang there (10): then it tosses its medallion away.
Step Action526(Script& s) {
  constexpr int kCircling = 32, kGlint = 1;  // a location video and a location animation
  constexpr int kFed = 10;
  const Sprite dolphin = s.LocationVideo(kCircling);
  const Sprite glint = s.game().view.spLocAnim[kGlint];
  const auto circle_again = [&] {
    s.game().view.lvtimer[kCircling] = 10;
    dolphin->m_VideoSAEB = SAEB_INF;
    dolphin->Play();
  };
  switch (s.phase()) {
    case 0:
      glint->Disable();
      if (s.progress().limgshow[kTwoFish]) {
        s.Sound(132);
        return s.Goto(kFed);
      }
      s.PlayInFull();
      s.Sound(132);
      dolphin->m_VideoSAEB = SAEB_PAUSE;  // it finishes its round first
      return s.WaitUntil([dolphin](Script&) { return !dolphin->IsVideoRunning(); });
    case 1:
      dolphin->StopVideo();
      s.PlayVideo("dolphin1", {186, 0});
      return s.WaitForVideo();
    case 2:
      circle_again();
      glint->Enable();
      return s.Finish();

    case kFed:
      dolphin->StopVideo();
      s.PlayVideo("dolphin2", {0, 0});
      return s.WaitForVideo();
    default:
      circle_again();
      s.RemoveImage(kTwoFish);
      s.ShowImage(155);  // the medallion on the hoop
      s.HideDetails({240});
      s.ShowDetails({243});
      glint->StopAnim();
      glint->Disable();
      s.progress().lanimshow[kGlint] = false;
      return s.Finish(AC::AC_CLICK_240);
  }
}

// He grimaces, and it is back to the machine.
Step WrongCoffee(Script& s) {
  s.PlayInFull();
  Progress& progress = s.progress();
  switch (s.phase()) {
    case 1:
      s.PlayVideo("zookeeper2", kZookeeper);
      return s.Wait(4.2f);
    case 2:
      s.Say(127);
      return s.WaitForClick();
    default:
      s.DestroyVideo();
      s.ClearMessage();
      s.MarkUndone({AC::AC_MG_008, AC::AC_TAKE_054});
      s.ShowDetails({58, 245});
      s.OpenLocations({Place::CoffeeMachine});
      progress.mg8_sugarchosen = progress.mg8_milkchosen = progress.mg8_coffeechosen = -1;
      return s.Finish();
  }
}

// He wakes up, and lets Nell search his shelves.
Step RightCoffee(Script& s) {
  switch (s.phase()) {
    case 10:
      s.RemoveImage(108);
      s.PlayVideo("zookeeper3", kZookeeper);
      return s.Wait(3.4f);
    case 11:
      s.game().messages.ShowMsg(128, /*dialog=*/true);  // on the instant path too
      return s.WaitForVideoOrClick();
    default:
      s.StartLocationVideo(41);  // he hums
      s.ClearMessage();
      ShowSparkles(s);
      s.HideDetails({247, 248, 250, 251});
      s.ShowDetails({249});
      if (!s.progress().cdetshow[42]) s.HideDetails({252});  // the tool corner, unless the net is still there
      s.MarkDone({AC::AC_USE_054_247});
      s.Achieve("perfect_cup");
      return s.Finish(AC::AC_USE_054_248);
  }
}

// Mr Bramble tastes the coffee.
Step Action054(Script& s) {
  constexpr int kWrong = 1, kRight = 10;
  if (s.phase() >= kRight) return RightCoffee(s);
  if (s.phase() >= kWrong) return WrongCoffee(s);
  s.UseUp(Item::Coffee);
  const Progress& progress = s.progress();
  const std::array brewed{progress.mg8_sugarchosen, progress.mg8_milkchosen, progress.mg8_coffeechosen};
  return s.Goto(brewed == world::MG::MG8_SOL ? kRight : kWrong);
}

// Nell loads the air rifle as soon as she has both it and the sleeping dart.
Step Action532(Script& s) {
  Sprite& dart = s.game().stage.spSpecial0;
  Sprite& gun = s.game().stage.spSpecial1;
  const auto put_away = [&] {
    s.Destroy(dart);
    s.Destroy(gun);
    return s.Finish();
  };
  switch (s.phase()) {
    case 0:
      s.ClearMessage();
      return s.Wait(0.5f);
    case 1:
      s.PlayInFull();
      s.Consume(Item::AirRifle);
      s.Consume(Item::SleepDart);
      s.AddItem(Item::DartGun);
      s.ScrollBarTo(Item::DartGun);
      try {
        dart = s.MakeSprite("game/dart", {512, 32}, {282, 92}, {.centred = true, .name = "dart"});
        gun = s.MakeSprite("game/gun", {1024, 600}, {0, 600}, {.name = "gun"});
      } catch (const std::exception& error) {
        engine::log::Warning("Something went wrong with dart gun animation, skipping it entirely: {}", error.what());
        return put_away().Then(0);
      }
      dart->SetRotation(38.2f);
      dart->Disable();
      s.MoveTo(gun, {0, 0}, 1);
      return s.WaitForMove(gun);
    case 2:
      s.FadeIn(dart, 0.6f);
      return s.WaitForFade(dart);
    case 3:
      s.Sound(119);
      s.MoveTo(dart, {642, 374}, 1);
      return s.WaitForMove(dart);
    case 4:
      s.MoveBy(dart, {0, 600}, 1);
      s.MoveBy(gun, {0, 600}, 1);
      return s.WaitForMove(dart);
    default:
      return put_away();
  }
}

// The dart puts the rhino to sleep.
Step Action090(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::DartGun);
      return s.Wait(0.4f);
    case 1:
      s.Sound(131);
      s.FadeOut(s.Image(4), 1.7f);
      return s.WaitForFades();
    default:
      s.RemoveImage(4);
      s.HideDetails({228});
      s.ShowDetails({141});
      s.Achieve("rhino_down");
      return s.Finish(AC::AC_USE_090_228);
  }
}

}  // namespace

Stretch Zoo() {
  return {{74, Action074},  {75, Action075}, {58, Action058},  {59, Action059},
          {526, Action526}, {54, Action054}, {532, Action532}, {90, Action090}};
}

}  // namespace game::story
