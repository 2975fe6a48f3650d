// The theatre: the diva wants her bath hot before she parts with the Dusk Ring.
#include "game/minigames/valves.h"
#include "game/scripts/stretches.h"

namespace game::story {
namespace {

// Madame Vespera speaks from behind her screen: of her cold bath (0), of her swollen finger (10), of hand cream (20).
Step Action530(Script& s) {
  constexpr int kLines[] = {139, 143, 144};
  s.PlayInFull();
  const int line = kLines[s.phase() / 10];
  switch (s.phase() % 10) {
    case 0:
      s.SayWithoutMarker(line);
      return s.WaitForSound(Messages::MSGSFXBASE + line);
    case 1:
      s.game().gui.spCTC->Enable();
      return s.WaitForClick();
    default:
      s.ClearMessage();
      return s.Finish();
  }
}

// The firebox is opened.
Step Action531(Script& s) {
  switch (s.phase()) {
    case 0:
      s.ClearMessage();
      s.Sound(203);
      return s.Wait(0.2f);
    case 1:
      s.FadeOut(s.Image(157), 1);
      return s.WaitForFades();
    default:
      s.RemoveImage(157);
      s.HideDetails({285});
      s.ShowDetails({286});
      return s.Finish(AC::AC_CLICK_285);
  }
}

// The firewood goes in.
Step Action095(Script& s) {
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::Firewood);
      s.Sound(205);
      return s.Wait(0.1f);
    case 1:
      s.FadeIn(s.Image(158), 0.2f);
      return s.WaitForFades();
    default:
      s.ShowImage(158);
      s.HideDetails({286});
      s.ShowDetails({287});
      return s.Finish(AC::AC_USE_095_286);
  }
}

// The burning playbill lights it, and the valves can be worked.
Step Action078(Script& s) {
  Inventory& inventory = s.game().inventory;
  const Sprite paper = inventory.SlotSprite(inventory.objinhand);
  switch (s.phase()) {
    case 0:
      s.ClearMessage();
      inventory.UnselectItem();
      s.Sound(206);
      paper->SetPos(930, 160);
      return s.Wait(0.4f);
    case 1:
      s.StartLocationVideo(34);  // the fire
      s.FadeOut(paper, 0.5f);
      return s.WaitForFade(paper);
    default:
      s.Consume(Item::BurningPaper);
      s.HideDetails({287});
      s.RemoveImage(158);
      s.SetUpMinigame(Valves::kNumber);
      s.OfferInfoButton(0);
      return s.Finish(AC::AC_USE_078_287);
  }
}

// With cream the ring slips off her finger and drops to the floor.
Step Action085(Script& s) {
  const Sprite ring = s.Image(163);
  switch (s.phase()) {
    case 0:
      s.UseUp(Item::HandCream);
      return s.Wait(0.1f);
    case 1:
      s.FadeOut(s.Image(162), 0.3f);  // her hand
      ring->SetPosVec(ring->m_Pos - Vec2{0, 150});
      s.FadeIn(ring, 0.3f);
      return s.WaitForFades();
    case 2:
      s.MoveBy(ring, {0, 150}, 0.2f);
      return s.WaitForMoves();
    default:
      s.Sound(176);
      s.RemoveImage(162);
      s.FlagImages({163}, true);
      s.HideDetails({282});
      s.ShowDetails({283});
      return s.Finish(AC::AC_USE_085_282);
  }
}

}  // namespace

Stretch Theatre() { return {{530, Action530}, {531, Action531}, {95, Action095}, {78, Action078}, {85, Action085}}; }

}  // namespace game::story
