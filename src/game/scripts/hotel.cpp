// The Evening Star: checking in, Toby's room, and the pinboard that spells the signs of the Great Gate.
#include "game/scripts/stretches.h"

namespace game::story {
namespace {

constexpr Vec2 kConcierge{256, 44};

// The bell calls Mr Pell to his desk.
Step Action504(Script& s) {
  switch (s.phase()) {
    case 0:
      s.ClearMessage();
      s.game().tutorial.ClearTMsg();
      s.game().twinkles.TWINKLEHSTIME = Twinkles::kUsualPeriod;
      s.Sound(71);
      return s.Wait(1);
    case 1:
      s.PlayVideo("concierge0", kConcierge);
      s.video()->SetName("Video Concierge0");
      return s.Wait(2.8f);
    case 2:
      s.Say(5);
      return s.WaitForVideoOrClick();
    case 3:
      s.ShowImage(37);
      s.progress().lanimshow[2] = true;  // he blinks
      s.HideDetails({97});
      s.ShowDetails({106});
      s.FlagImages({36}, true);  // and can be seen from the lobby
      return s.clicked() ? s.Next() : s.WaitForClick();
    default:
      s.ClearMessage();
      Teach(s, kLessonInventory);
      return s.Finish(AC::AC_CLICK_097);
  }
}

Step WithdrawCash(Script& s) {
  Sprite& card = s.game().stage.spSpecial3;
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::BankCard);
      s.HideCloseupDetails({1});
      card = s.MakeSprite("game/ATM_CreditCard", {142, 85}, s.InCloseup({180, 280}),
                          {.album = In::Closeup, .centred = true, .name = "ATM_CreditCard"});
      s.MoveTo(card, s.InCloseup({180, 120}), 1, SAEB_DISABLE);
      card->Scale(1, 0.6f, 1);
      s.BringToFront(s.CloseupImage(3));  // the slot's lip
      return s.Wait(1.2f);
    case 1:
      s.Destroy(card);
      s.RemoveCloseupImage(3);
      s.Sound(19);
      return s.WaitForSound(19);
    case 2: {
      s.StopSound(19);
      s.FlagCloseupImages({4}, true);
      const Sprite notes = s.CloseupImage(1);
      const Vec2 tray = s.InCloseup(Vec2(world::CI::CLUPIMGS[1].x, world::CI::CLUPIMGS[1].y));
      notes->Enable();
      notes->SetPosVec(tray + Vec2{0, 64});
      s.MoveTo(notes, tray, 1);
      s.Sound(20);
      s.FadeIn(s.CloseupImage(4), 1);  // the card comes back
      return s.WaitForMoves(In::Closeup);
    }
    default:
      s.StopSound(20);
      s.ShowCloseupImage(4);
      s.ShowCloseupImage(1);
      s.ShowCloseupDetails({2, 3});
      if (s.progress().tutphase == kLessonOfferCard) Teach(s, kLessonTake);
      return s.Finish(s.IsDone(AC::AC_USE_000_001_1) ? AC::AC_USE_000_001_2 : AC::AC_USE_000_001_1);
  }
}

// The bank card: only the cash machine takes it. Mrs Dabney (10) and Mr Pell (20) want cash.
Step Action000(Script& s) {
  switch (s.phase()) {
    case 10:
      s.PlayInFull();
      EndTalkingLesson(s);
      s.game().inventory.DropInvObj();
      s.PlayVideo("clerk2", kClerk);
      return s.Wait(0.5f);
    case 11:
      s.Say(26);
      return s.WaitForVideoOrClick();
    case 12:
      s.ClearMessage();
      return s.Finish();

    case 20:
      s.game().tutorial.ClearTMsg();
      s.Keep();
      s.ShowDetails({8});
      // The machine stays shut while its notes are carried: a second lot would be lost as a duplicate.
      if (!s.Carries(Item::Banknotes)) s.ShowDetails({39});
      s.PlayVideo("concierge1", kConcierge);
      return s.Wait(0.5f);
    case 21:
      s.Say(39);
      return s.WaitForVideoOrClick();
    case 22:
      s.ClearMessage();
      return s.Finish(AC::AC_USE_000_106);

    default:
      return WithdrawCash(s);
  }
}

// The banknotes buy a ticket for the fair (0) and, before that, a room (10).
Step Action001(Script& s) {
  switch (s.phase()) {
    case 0:
      EndTalkingLesson(s);
      s.UseUp(Item::Banknotes);
      return s.Wait(0.5f);
    case 1:
      s.PlayVideo("clerk4", kClerk);
      return s.Wait(0.5f);
    case 2:
      s.Say(17);
      return s.WaitForVideoOrClick();
    case 3:
      s.ShowImage(6);  // the ticket
      s.ShowImage(7);  // the change
      s.ShowDetails({47, 48, 49});
      s.HideDetails({105});
      s.ClearMessage();
      s.MarkDone({AC::AC_CLICK_047});
      return s.Finish(AC::AC_USE_001_047);

    case 10:
      s.game().inventory.UnselectItem();
      s.Consume(Item::Banknotes);
      s.Sound(16);
      return s.Wait(0.5f);
    case 11:
      s.PlayVideo("concierge2", kConcierge);
      return s.Wait(0.5f);
    case 12:
      s.Say(40);
      if (!s.skipping()) s.Achieve("check_in");
      return s.WaitForVideoOrClick();
    default:
      s.ShowImage(45);  // the room key
      s.ShowDetails({29, 39});
      s.HideDetails({106});
      s.OpenLocations({Place::HotelCorridor});
      s.FlagCloseupImages({3}, true);  // the cash machine is ready again
      s.ClearMessage();
      s.MarkDone({AC::AC_USE_000_106});
      return s.Finish(AC::AC_USE_001_106);
  }
}

// The room key opens Toby's door (0), but not the broom cupboard.
Step Action017(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::RoomKey);
      s.Sound(74);
      return s.Wait(2);
    case 1:
      s.HideDetails({95});
      s.ShowDetails({13});
      s.OpenLocations({Place::TobysRoom});
      return s.Finish(AC::AC_USE_017_095);
    default:
      return s.Refuse(42);
  }
}

// The wardrobe opens on the first hidden-object scene.
Step Action501(Script& s) {
  switch (s.phase()) {
    case 0:
      s.ClearMessage();
      s.Sound(40);
      FadeSparklesIn(s, 1 / 1.2f);
      return s.Wait(0.2f);
    case 1:
      s.BringToFront(s.Image(9));
      s.FadeOut(s.Image(9), 1);
      return s.WaitForFades();
    default:
      ShowSparkles(s);
      s.FlagImages({9}, false);
      s.HideDetails({4});
      s.ShowDetails({19});
      Teach(s, kLessonEnterScene);
      return s.Finish(AC::AC_CLICK_004);
  }
}

// The scalpel slits the harlequin, which holds a letter.
Step Action013(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Scalpel);
      s.PlayVideo("scalpel", {}, {.scale = 2});
      return s.WaitForVideo();
    default:
      s.RemoveImage(16);
      s.ShowImage(24);
      s.FlagImages({10}, false);  // the same, seen from the room
      s.FlagImages({58}, true);
      s.HideDetails({21});
      s.ShowDetails({22});
      return s.Finish(AC::AC_USE_013_021);
  }
}

// Nell reads Toby's letter.
Step Action503(Script& s) {
  Sprite& letter = s.game().stage.spSpecial0;
  Sprite& marker = s.game().stage.spSpecial1;
  switch (s.phase()) {
    case 0:
      s.ClearMessage();
      if (!s.skipping()) {
        letter = s.MakeSprite("game/Letter", {1024, 600});
        s.FadeIn(letter, 0.5f);
        marker = MakeLetterMarker(s);
        marker->Disable();
      }
      s.RemoveImage(24);
      s.FlagImages({58}, false);
      s.SoundEvenWhenSkipping(31);
      return s.Wait(1);
    case 1:
      s.Sound(81);
      marker->Enable();
      return s.WaitForClick();
    default:
      s.StopSound(81);
      s.Destroy(letter);
      s.Destroy(marker);
      s.HideDetails({22});
      s.ShowDetails({101});
      s.Achieve("found_note");
      return s.Finish(AC::AC_CLICK_022);
  }
}

// The tongs lift a key out of the hot lamp.
Step Action009(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Tongs);
      s.PlayVideo("takekeyfromlamp", {}, {.album = In::Closeup, .scale = 2});
      return s.WaitForVideo();
    default:
      s.RemoveImage(39);
      s.MarkDone({AC::AC_USE_009_011});
      return s.Award(Item::CupboardKey);
  }
}

// That key opens the broom cupboard.
Step Action021(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::CupboardKey);
      s.Sound(15);
      return s.Wait(1.2f);
    case 1:
      s.BringToFront(s.Image(38));
      s.FadeOut(s.Image(38), 2);
      return s.WaitForFades();
    default:
      s.FlagImages({38}, false);
      s.HideDetails({93});
      s.ShowDetails({12});
      return s.Finish(AC::AC_USE_021_093);
  }
}

// The town map goes up on the pinboard.
Step Action020(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::TownMap);
      s.Sound(77);
      return s.Wait(0.3f);
    case 1:
      s.FadeIn(s.Image(43), 0.5f);
      return s.WaitForFades();
    default:
      s.FlagImages({43, 44}, true);
      s.HideDetails({101});
      s.ShowDetails({102});
      return s.Finish(AC::AC_USE_020_101);
  }
}

// The clippings that are carried share one entry of the inventory, which goes by the highest of them.
void TakeClippingFromPile(Script& s, int page) {
  Progress& progress = s.progress();
  Inventory& inventory = s.game().inventory;
  progress.newsinhand[page] = false;
  --progress.numnewsinhand;
  --progress.newstoplace;
  if (const int pile = inventory.NewspaperEntry(); pile >= 0) {
    for (int other = 0; other < kNewspaperPages; ++other) {
      if (progress.newsinhand[other]) progress.Inv[pile] = Item::Clipping1 + other;
    }
    if (progress.numnewsinhand <= 0) inventory.RemoveInvObj(progress.Inv[pile]);
  }
  inventory.objinhand = -1;
  inventory.UpdateInvBar();
  inventory.spNewsPaper->Disable();
}

// Any of the six clippings is pinned to the map (0); the bare board will not do.
Step Action026(Script& s) {
  constexpr int kFirstOnMap = 59, kFirstSeenFromRoom = 65;  // images, one for each page
  const int page = s.game().currentnews;
  switch (s.phase()) {
    case 0:
      s.ClearMessage();
      s.game().inventory.UnselectItem();
      TakeClippingFromPile(s, page);
      s.Sound(82);
      return s.Wait(0.1f);
    case 1:
      s.FadeIn(s.Image(kFirstOnMap + page), 0.5f);
      s.FlagImages({kFirstOnMap + page, kFirstSeenFromRoom + page}, true);
      s.MarkDone({static_cast<AC::ACT>(AC::AC_USE_026_102 + page)});
      return s.WaitForFades();
    case 2:
      if (s.progress().newstoplace == 0) {
        s.HideDetails({102});
        s.ShowDetails({115});
        s.Narrate(85);
      }
      return s.Finish();
    default:
      return s.Refuse(68);
  }
}

// The marker joins the places on the map (0), once all the clippings are up.
Step Action019(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Marker);
      s.PlayVideo("marker");
      return s.WaitForVideo();
    case 1:
      s.ShowImage(71);
      s.FlagImages({72}, true);
      s.Achieve("board_done");
      return s.Wait(0.7f);
    case 2:
      s.Narrate(73);
      return s.Finish(AC::AC_USE_019_115);
    default:
      return s.Refuse(s.progress().newstoplace == kNewspaperPages ? 71 : 72);
  }
}

// The camera takes a picture of the marked map.
Step Action024(Script& s) {
  Sprite& flash = s.game().stage.spSpecial0;
  switch (s.phase()) {
    case 0:
      s.game().stage.alHelp->Disable();
      s.UseUp(Item::Camera);
      flash = s.MakeSprite("game/white", {128, 75}, {512, 300}, {.centred = true});
      flash->SetScale(8);
      s.FadeIn(flash, 0.3f);
      s.Sound(79);
      return s.WaitForFade(flash);
    case 1:
      s.FadeOut(flash, 0.3f);
      return s.WaitForFade(flash);
    case 2:
      s.Destroy(flash);
      return s.Wait(0.5f);
    default:
      s.HideDetails({115});
      s.MarkDone({AC::AC_USE_024_115});
      return s.Award(Item::Photo);
  }
}

}  // namespace

Stretch Hotel() {
  return {{504, Action504}, {0, Action000},   {1, Action001}, {17, Action017}, {501, Action501},
          {13, Action013},  {503, Action503}, {9, Action009}, {21, Action021}, {20, Action020},
          {26, Action026},  {19, Action019},  {24, Action024}};
}

}  // namespace game::story
