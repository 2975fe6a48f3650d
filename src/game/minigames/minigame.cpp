// What every minigame has in common.
#include "game/minigames/minigame.h"

#include <glm/geometric.hpp>

#include "game/game_controller.h"
#include "game/minigames/info_sheet.h"
#include "world/point.h"

namespace game {

// Carries a minigame from its board to its finish and leaves the puzzle itself to the virtual
// methods. Init builds the board and the skip widgets. Update then offers a frame to the info
// sheet, the skip and Play, in that order, until Begin switches the game to SS_MINIGAME. From
// there RunResult feeds the script's phases to Result, which ends through Conclude or Win. The
// saved progress and the script are shared with the rest of the game through references.
Minigame::Minigame(GameController& gc, int number) : gc_(gc), s_(gc.script), saved_(gc.progress), number_(number) {}

void Minigame::Init() {
  if (MG::MG_INFOEXISTS[number_] && !Finished()) gc_.minigames.info_sheet().Build(number_, solvable());
  Build();
  if (Skippable()) ShowSkipWidgets();
}

bool Minigame::Update() {
  if (gc_.minigames.info_sheet().Update()) return true;
  // The info sheet comes before this test, so it still answers when the board is finished or
  // suspended.
  if (Finished() || Suspended()) return false;
  return ServeSkip() || Play();
}

void Minigame::RunResult() {
  if (MeterFillsIn(s_.phase())) gc_.meters.UpdateSkip(number_);
  s_.Run([this](Script& s) { return Result(s.phase()); });
}

bool Minigame::Skippable() const {
  const SkipRule rule = skip_rule();
  return rule.phase && !Finished() && (rule.after_first_round || solvable());
}

void Minigame::ShowSkipWidgets() {
  // A full meter gives way to the skip button. A partly filled one is shown as it stands, and an
  // empty one stays away unless the rule asks for it.
  if (saved_.skipfull[number_]) {
    gc_.meters.EnableSkip();
    gc_.gui.spBtnSkip->SetIndex(0);
    gc_.gui.spSkipMeter->Disable();
  } else if (saved_.skipmeter[number_] > 0 || skip_rule().shown_empty) {
    gc_.gui.spSkipMeter->Enable();
    gc_.meters.SetSkipMeter(number_);
  }
}

bool Minigame::ServeSkip() {
  if (!Skippable()) return false;
  const SkipRule rule = skip_rule();
  // With after_first_round the meter is not started here: at 0 it stays at 0 until something else
  // has raised it, and from then on it fills in each frame.
  if (!rule.after_first_round || saved_.skipmeter[number_] > 0) gc_.meters.UpdateSkip(number_);
  if (!saved_.skipfull[number_] || !gc_.requests.apiRequestSkipMinigame) return false;
  gc_.notify._OnMinigameSkipped(number_);
  return Begin(*rule.phase);
}

Sprite Minigame::MakePiece(std::string_view texture, Vec2 size, Vec2 at, int frame) {
  return s_.MakeSprite(texture, size, at, {.album = In::Board, .frame = frame});
}

Sprite Minigame::MakePiece(std::string_view texture, const MG::Box& box, int frame) {
  return MakePiece(texture, box.size(), box.corner(), frame);
}

Sprite Minigame::MakeHiddenPiece(std::string_view texture, Vec2 size, Vec2 at, int frame) {
  const Sprite piece = MakePiece(texture, size, at, frame);
  piece->Disable();
  return piece;
}

void Minigame::CrossFade(Sprite from, Sprite to, float seconds) {
  s_.FadeOut(from, seconds);
  s_.FadeIn(to, seconds);
}

void Minigame::PutAt(Sprite sprite, Vec2 place) { sprite->Move(place, place, 0); }

bool Minigame::PointerIn(const MG::Box& box) const {
  return engine::Rect{box.x, box.y, box.width, box.height}.Contains(gc_.pointer.mpointer);
}

bool Minigame::PointerIn(const MG::Outline& outline) const {
  return world::PointInPolygon(outline.polygon(), gc_.pointer.AsPoint());
}

bool Minigame::PointerNear(Vec2 centre, float radius_squared) const {
  const Vec2 offset = gc_.pointer.mpointer - centre;
  // The radius comes in squared, which saves a root, and the edge is outside. For a radius of 10
  // pass 100: an offset of (6, 7) gives 85 and is near, (6, 8) gives 100 and is not.
  return glm::dot(offset, offset) < radius_squared;
}

bool Minigame::PointerOn(Sprite sprite, const MG::Box& box) const {
  // Without a sprite there is no picture to test for transparent parts, so the whole box counts.
  return sprite ? gc_.pointer.MPointerOnSprite(sprite) : PointerIn(box);
}

void Minigame::FollowPointer(Sprite tool) const {
  const Vec2 pointer = gc_.pointer.mpointer;
  if (pointer.x >= 0 && pointer.y >= 0) tool->SetPosVecPivot(pointer);
}

void Minigame::SetCursor(int shape) { gc_.cursor.SetPointer(shape); }

bool Minigame::Pressed(int shape) {
  SetCursor(shape);
  return s_.clicked();
}

void Minigame::RequestSave() { gc_.dosave = true; }

bool Minigame::Begin(int phase) { return Begin(phase, s_.Stay()); }

bool Minigame::Begin(int phase, Step wait) {
  // An earlier sequence leaves this set for as long as the board keeps the location loop from running.
  gc_.skipping = false;
  SetCursor(kCursorBusy);
  gc_.ss = SS_MINIGAME;
  s_.Follow(std::move(wait).Then(phase));
  return true;
}

void Minigame::UseInstantPath() { gc_.skipping = true; }

void Minigame::HideWidgets() {
  gc_.meters.DisableSkip();
  gc_.gui.spSkipMeter->Disable();
  gc_.minigames.info_sheet().Hide();
}

Step Minigame::LeaveBoard(int phase) { return LeaveFor(world::LOC::LOCBACK[saved_.curloc], phase); }

Step Minigame::LeaveFor(int location, int phase) {
  saved_.inminigame = true;
  // This clears the board's album, so the phases that follow must not count on the pieces.
  gc_.minigames.MiniGame_Free(number_);
  return s_.Travel(location, phase);
}

Step Minigame::Conclude(AC::ACT step) {
  HideWidgets();
  saved_.inminigame = false;
  // LeaveFor may have taken the player elsewhere, so the current minigame is read again from the
  // location where the sequence ends.
  gc_.curmg = world::LOC::LOCMG[saved_.curloc];
  RequestSave();
  return s_.Finish(step);
}

Step Minigame::Win(AC::ACT step, std::string_view achievement) {
  // The default Finished reads this flag, so from here on the board takes no input and offers no
  // skip.
  saved_.mg_done[number_] = true;
  if (!achievement.empty() && gc_.last_mg_skipped != number_) s_.Achieve(achievement);
  return Conclude(step);
}

}  // namespace game
