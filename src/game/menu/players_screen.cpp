// The built-in main menu's list of players.
#include "game/menu/players_screen.h"

#include <algorithm>
#include <utility>

#include "engine/text/unicode.h"
#include "game/game_controller.h"
#include "game/menu/controls.h"
#include "media/instantiator.h"
#include "media/widgets.h"

namespace game {
namespace {

// Lets the player pick, create or delete a saved player, as a state machine on the controller's
// phase. ShowList rebuilds the whole page from the save slots, and both questions come back to it,
// so they need not undo their own changes. plredit and plrdelete carry the slot in question from
// one phase to the next. One player has to remain: Delete is offered only when there are two or
// more, and cancelling a new name is refused while there are none. The chosen player's game is
// loaded only on leaving.
enum { kShowList, kChoose, kEnterName, kConfirmDelete, kListAppears = 10, kLeave, kListGoes };

// Where a question shows the name that it is about.
constexpr int kMiddleRow = 2;

}  // namespace

void PlayersScreen::FM_MainMenu_Players() {
  switch (gc_.phase) {
    case kShowList:
      return ShowList();
    case kListAppears:
      if (!view_.alMPlr->HasFadingSprites()) gc_.phase = kChoose;
      return;
    case kChoose:
      return Choose();
    case kEnterName:
      return EnterName();
    case kConfirmDelete:
      return ConfirmDelete();
    case kLeave:
      gc_.phase = kListGoes;
      return;
    default:
      if (!view_.alMPlr->HasFadingSprites()) Leave();
  }
}

void PlayersScreen::ShowList() {
  const SaveSlots& saves = gc_.saves;
  // Takes down whatever a question left on the page, such as its window and Cancel, before the
  // list's own parts are shown.
  view_.alMPlr->Disable();
  Show({view_.spMMPlrW, view_.spMMPlrOK});
  // FirstSlot(false) looks for a free slot and is negative when there is none, so New Player
  // vanishes when the list is full.
  view_.spMMPlrNewPlayer->SetShown(saves.FirstSlot(false) >= 0);
  view_.spMMPlrDelete->SetShown(std::ranges::count(saves.Pvalid, true) > 1);
  for (int slot = 0; slot < NUMPLAYERS; ++slot) {
    view_.GuiPNames[slot].SetText(saves.PNames[slot]);
    view_.GuiPNames[slot].SetActive(true);
  }
  MarkRow(saves.actplr);
  gc_.phase = kListAppears;
}

void PlayersScreen::Choose() {
  SaveSlots& saves = gc_.saves;
  for (int slot = 0; slot < NUMPLAYERS; ++slot) {
    // Rows are 40 high but 53 apart: slot 0 covers y 400 to 440 and slot 1 starts at 453, so a
    // click in the gap picks nobody.
    if (!gc_.pointer.lmbpressed || !rcPlr(slot).Contains(gc_.pointer.mpointer)) continue;
    gc_.sounds.Play(kMenuClick);
    // A click on an empty row creates the player in that very slot, while the New Player button
    // takes the first free one.
    if (!saves.Pvalid[slot]) return BeginPlayer(slot);
    saves.actplr = slot;
    return MarkRow(slot);
  }
  const auto clicked = PollButtons(gc_, {view_.spMMPlrNewPlayer, view_.spMMPlrDelete, view_.spMMPlrOK});
  if (clicked == view_.spMMPlrNewPlayer) {
    BeginPlayer(saves.FirstSlot(false));
  } else if (clicked == view_.spMMPlrDelete) {
    AskToDelete();
  } else if (clicked) {
    gc_.phase = kLeave;
  }
}

void PlayersScreen::BeginPlayer(int slot) {
  // Remembers the slot for AddPlayer, because the name is typed in the middle row whatever slot it
  // is for.
  plredit = slot;
  ShowQuestion(view_.spMMPlrWpeyn);
  MarkRow(kMiddleRow);
  PNameTextF = &media::Instantiator::Clone<media::PlayerNameTextField>(gc_.gui.refpntf);
  PNameTextF->maxlen = PNAMEMAXLEN;
  PNameTextF->tfrect = gc_.screen.ScaleRect(rcPlr(kMiddleRow));
  PNameTextF->tfstring = "Player";
  gc_.phase = kEnterName;
}

void PlayersScreen::EnterName() {
  const auto clicked = PollButtons(gc_, {view_.spMMPlrOK, view_.spMMPlrCancel});
  // The exchange stands first in each condition, so the field's flag is cleared even when a button
  // was clicked too. A refused answer therefore does not come back on the next call.
  const bool ok = std::exchange(PNameTextF->ok, false) || clicked == view_.spMMPlrOK;
  const bool cancel = std::exchange(PNameTextF->cancel, false) || clicked == view_.spMMPlrCancel;
  if (ok && !PNameTextF->tfstring.empty()) {
    AddPlayer(std::string(engine::Trimmed(PNameTextF->tfstring)));
    gc_.sounds.Play(kMenuClick);
    // The very first player goes straight on to the main menu. Later ones return to the list,
    // where their row is marked.
    gc_.phase = std::exchange(gc_.saves.firstplayer, false) ? kLeave : kShowList;
  } else if (cancel && gc_.saves.FirstSlot(true) >= 0) {  // there has to be one player
    gc_.phase = kShowList;
  } else {
    return;
  }
  // Reached only when the name was accepted or cancelled. In the other case the field lives on and
  // typing continues.
  PNameTextF->object().Destroy();
  view_.spMMPlrWpeyn->Disable();
}

void PlayersScreen::AddPlayer(std::string name) {
  SaveSlots& saves = gc_.saves;
  saves.PNames[plredit] = std::move(name);
  ValidatePlayerName(plredit);
  saves.actplr = plredit;
  saves.ResetGameData();
  saves.Pvalid[plredit] = true;
  // Comes last, when the slot already has its final name, fresh game data and its valid mark.
  saves.SaveGame(plredit);
}

void PlayersScreen::ValidatePlayerName(int pind) {
  std::string& name = gc_.saves.PNames[pind];
  // Cuts by characters and not by bytes, so no letter is split, and keeps 14 of the 15 allowed to
  // leave room for a digit. Each try starts from this stem: if "Player" and "Player2" are taken,
  // the name becomes "Player3" and not "Player23".
  const std::string stem = engine::EncodeUtf8(engine::DecodeUtf8(name).substr(0, PNAMEMAXLEN - 1));
  for (int number = 2; CheckForSameName(pind); ++number) name = stem + std::to_string(number);
}

bool PlayersScreen::CheckForSameName(int pind) const {
  const SaveSlots& saves = gc_.saves;
  for (int slot = 0; slot < NUMPLAYERS; ++slot) {
    // Slots that are not valid do not count, so a name left in an unused slot can be taken again.
    if (slot != pind && saves.Pvalid[slot] && saves.PNames[slot] == saves.PNames[pind]) return true;
  }
  return false;
}

void PlayersScreen::AskToDelete() {
  plrdelete = gc_.saves.actplr;
  ShowQuestion(view_.spMMDelPlr);
  view_.spPlrRect->Disable();
  // Borrows the middle row's label for the name of the player to delete. ShowList later gives each
  // label its own slot's name back.
  view_.GuiPNames[kMiddleRow].SetText(gc_.saves.PNames[plrdelete]);
  view_.GuiPNames[kMiddleRow].SetActive(true);
  gc_.phase = kConfirmDelete;
}

void PlayersScreen::ConfirmDelete() {
  const auto clicked = PollButtons(gc_, {view_.spMMPlrOK, view_.spMMPlrCancel});
  if (clicked == view_.spMMPlrOK) gc_.saves.Delete(plrdelete);
  if (clicked) gc_.phase = kShowList;
}

void PlayersScreen::Leave() {
  view_.alMPlr->Disable();
  for (const Label& label : view_.GuiPNames) label.SetActive(false);
  view_.glActPlrName.SetText(gc_.saves.ActiveName());
  view_.glActPlrName.SetActive(true);
  gc_.mmss = MMSS_NORMAL;
  // Clicking through the list changes only actplr, so this is where the chosen player's game takes
  // effect.
  gc_.saves.LoadGame(gc_.saves.actplr);
  gc_.saves.SaveSettings();
}

void PlayersScreen::ShowQuestion(Sprite window) {
  Hide({view_.spMMPlrNewPlayer, view_.spMMPlrDelete});
  Show({window, view_.spMMPlrOK, view_.spMMPlrCancel});
  for (const Label& label : view_.GuiPNames) label.SetActive(false);
}

void PlayersScreen::MarkRow(int slot) {
  view_.spPlrRect->SetPosVec(rcPlr(slot).min());
  // A negative slot means that no row is marked: the position is still computed, but the cursor is
  // hidden.
  view_.spPlrRect->SetShown(slot >= 0);
}

}  // namespace game
