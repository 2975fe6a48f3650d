// What every minigame has in common.
#include "game/minigames/minigame.h"

#include <glm/geometric.hpp>

#include "game/game_controller.h"
#include "game/minigames/info_sheet.h"
#include "world/point.h"

namespace game {

Minigame::Minigame(GameController& game, int number)
    : game_(game), s_(game.script), saved_(game.progress), number_(number) {}

void Minigame::Init() {
  if (MG::MG_INFOEXISTS[number_] && !Finished()) game_.minigames.info_sheet().Build(number_, solvable());
  Build();
  if (Skippable()) ShowSkipWidgets();
}

bool Minigame::Update() {
  if (game_.minigames.info_sheet().Update()) return true;
  if (Finished() || Suspended()) return false;
  return ServeSkip() || Play();
}

void Minigame::RunResult() {
  if (MeterFillsIn(s_.phase())) game_.meters.UpdateSkip(number_);
  s_.Run([this](Script& s) { return Result(s.phase()); });
}

bool Minigame::Skippable() const {
  const SkipRule rule = skip_rule();
  return rule.phase && !Finished() && (rule.after_first_round || solvable());
}

void Minigame::ShowSkipWidgets() {
  if (saved_.skipfull[number_]) {
    game_.meters.EnableSkip();
    game_.gui.spBtnSkip->SetIndex(0);
    game_.gui.spSkipMeter->Disable();
  } else if (saved_.skipmeter[number_] > 0 || skip_rule().shown_empty) {
    game_.gui.spSkipMeter->Enable();
    game_.meters.SetSkipMeter(number_);
  }
}

bool Minigame::ServeSkip() {
  if (!Skippable()) return false;
  const SkipRule rule = skip_rule();
  if (!rule.after_first_round || saved_.skipmeter[number_] > 0) game_.meters.UpdateSkip(number_);
  if (!saved_.skipfull[number_] || !game_.requests.apiRequestSkipMinigame) return false;
  game_.notify._OnMinigameSkipped(number_);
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
  return engine::Rect{box.x, box.y, box.width, box.height}.Contains(game_.pointer.mpointer);
}

bool Minigame::PointerIn(const MG::Outline& outline) const {
  return world::PointInPolygon(outline.polygon(), game_.pointer.AsPoint());
}

bool Minigame::PointerNear(Vec2 centre, float radius_squared) const {
  const Vec2 offset = game_.pointer.mpointer - centre;
  return glm::dot(offset, offset) < radius_squared;
}

bool Minigame::PointerOn(Sprite sprite, const MG::Box& box) const {
  return sprite ? game_.pointer.MPointerOnSprite(sprite) : PointerIn(box);
}

void Minigame::FollowPointer(Sprite tool) const {
  const Vec2 pointer = game_.pointer.mpointer;
  if (pointer.x >= 0 && pointer.y >= 0) tool->SetPosVecPivot(pointer);
}

void Minigame::SetCursor(int shape) { game_.cursor.SetPointer(shape); }

bool Minigame::Pressed(int shape) {
  SetCursor(shape);
  return s_.clicked();
}

void Minigame::RequestSave() { game_.dosave = true; }

bool Minigame::Begin(int phase) { return Begin(phase, s_.Stay()); }

bool Minigame::Begin(int phase, Step wait) {
  // A conversation that was clicked away leaves this set for as long as the board keeps the location loop from running.
  game_.skipping = false;
  SetCursor(kCursorBusy);
  game_.ss = SS_MINIGAME;
  s_.Follow(std::move(wait).Then(phase));
  return true;
}

void Minigame::UseInstantPath() { game_.skipping = true; }

void Minigame::HideWidgets() {
  game_.meters.DisableSkip();
  game_.gui.spSkipMeter->Disable();
  game_.minigames.info_sheet().Hide();
}

Step Minigame::LeaveBoard(int phase) { return LeaveFor(world::LOC::LOCBACK[saved_.curloc], phase); }

Step Minigame::LeaveFor(int location, int phase) {
  saved_.inminigame = true;
  game_.minigames.MiniGame_Free(number_);
  return s_.Travel(location, phase);
}

Step Minigame::Conclude(AC::ACT step) {
  HideWidgets();
  saved_.inminigame = false;
  game_.curmg = world::LOC::LOCMG[saved_.curloc];
  RequestSave();
  return s_.Finish(step);
}

Step Minigame::Win(AC::ACT step, std::string_view achievement) {
  saved_.mg_done[number_] = true;
  if (!achievement.empty() && game_.last_mg_skipped != number_) s_.Achieve(achievement);
  return Conclude(step);
}

}  // namespace game
