// Opening and closing the closeup panel.
#include "game/locations/closeup.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/game_controller.h"
#include "world/closeups.h"

namespace game {
namespace {

using namespace world;
using namespace world::CLUP;

constexpr Vec2 kPanelSize(CLUPW, CLUPH);
// A click is judged against this part alone, shifted by the panel's corner.
constexpr engine::Rect kPicture = {37, 95, 444, 321};  // within the panel; the rest is its frame and margin
constexpr float kDimming = 0.5f;
constexpr int kOpenSound = 11;
constexpr int kCloseSound = 12;

constexpr int kCashMachine = 0;
constexpr int kRavensNest = 11;
constexpr int kCleaningMachine = 12;
constexpr int kTurningBrushes = 16;  // its detail
constexpr Vec2 kBrushesCorner(38, 266);

Vec2 SourceOf(int closeup) { return {CLUPS[closeup].source.x, CLUPS[closeup].source.y}; }

// The table counts from the panel's upper-left corner, but Grow and Shrink scale about its centre.
// Both add half the panel size back, so an image comes to rest at curclupUL plus its table
// position.
Vec2 FromPanelCentre(int image) { return Vec2(CI::CLUPIMGS[image].x, CI::CLUPIMGS[image].y) - kPanelSize / 2.f; }

}  // namespace

void Closeup::Open(int closeup) {
  // OpenClUp takes no argument and reads the closeup from the progress, so this has to be set
  // before it runs.
  gc_.progress.curclup = closeup;
  OpenClUp();
}

void Closeup::OpenClUp() {
  const Stage& stage = gc_.stage;
  const int closeup = gc_.progress.curclup;
  // Closing only shrinks and disables the sprites, so those of the previous closeup live until
  // here. The image sprites and their row numbers are cleared together because CImg pairs them by
  // position.
  media::SM::DestroySprite(spCBG);
  for (const Sprite& image : spCImg) media::SM::DestroySprite(image);
  spCImg.clear();
  curclupimgidx.clear();
  curclupdetidx.clear();

  // A closeup closed a moment ago may still be fading the dimming layer, and that fade ends by
  // disabling it. It is stopped so that it cannot switch the layer off under the new panel.
  stage.spBlack->StopFade();
  stage.spBlack->Enable();
  if (gc_.skipping) {
    stage.spBlack->SetAlpha(kDimming);
  } else {
    gc_.sounds.Play(kOpenSound);
    stage.spBlack->Fade(0, kDimming, CLUPOPENDUR);
  }

  spCBG = stage.Create(
      stage.alClUp,
      {.texture = fmt::format("clup/CBG{:03}", closeup), .size = kPanelSize, .pivot = PIVOT_C, .name = "CBG"});
  gc_.notify._OnCloseupActivated(closeup);
  // Only x comes from the table; the height is asked of the interface. The corner must be known
  // before the first Grow, which works out every resting place from it.
  curclupUL = Vec2(CLUPS[closeup].centre.x, gc_.notify._GetCloseupY(closeup)) - kPanelSize / 2.f;
  // With the panel's corner at (100, 50) this gives a picture of 444 by 321 at (137, 145).
  rcClUpBG = {curclupUL.x + kPicture.x, curclupUL.y + kPicture.y, kPicture.width, kPicture.height};
  Grow(spCBG, Vec2(0));

  // The row number serves as texture number and as index into cimgshow. Hidden images get a sprite
  // too, so that ShowCImg can switch them on later without creating anything.
  for (int row = 0; row < CI::NUMCLUPIMGS; ++row) {
    const CI::CloseupImage& image = CI::CLUPIMGS[row];
    if (image.closeup != closeup) continue;
    curclupimgidx.push_back(row);
    spCImg.push_back(stage.Create(stage.alClUp, {.texture = fmt::format("cimg/CI{:03}", row),
                                                 .size = {image.width, image.height},
                                                 .shown = gc_.progress.cimgshow[row],
                                                 .name = fmt::format("ClUpImg {}", row)}));
    Grow(spCImg.back(), FromPanelCentre(row));
  }
  for (int row = 0; row < CD::NUMCLUPDETS; ++row) {
    if (CD::CLUPDETS[row].closeup == closeup) curclupdetidx.push_back(row);
  }

  // The video check keeps a second copy from being laid over one that already runs.
  if (closeup == kCleaningMachine && gc_.progress.cdetshow[kTurningBrushes] && !stage.spvActVid0) ResumeBrushes();

  gc_.sparkles.Suspend();
  gc_.tutorial.CoverArrows();
  if (closeup == kRavensNest && !gc_.progress.seenraven) gc_.StartAction(cue::kRavenIsSeen);
}

// The game was saved while the coin kept the machine running.
void Closeup::ResumeBrushes() {
  Stage& stage = gc_.stage;
  // The video sits in the stage's shared slot, where CloseClUp looks for it to stop the machine.
  stage.spvActVid0 = stage.CreateVideo(stage.alClUp, "shoebrush", media::SAEB_LOOP);
  Grow(stage.spvActVid0, kBrushesCorner - kPanelSize / 2.f);
  stage.spvActVid0->Enable();
  stage.spvActVid0->Play();
}

// The offset is the sprite's from the panel's centre; it grows with the panel.
void Closeup::Grow(Sprite sprite, Vec2 offset) const {
  const Vec2 rest = curclupUL + kPanelSize / 2.f + offset;
  // On the instant path the sprite is put straight at its resting place, with no scaling or
  // fading.
  if (gc_.skipping) {
    sprite->SetPosVec(rest);
    return;
  }
  // The offset is shrunk by the same factor as the sprite, so the panel and its images keep their
  // arrangement while they grow out of the source point.
  sprite->Move(SourceOf(gc_.progress.curclup) + CLUPSMALLSCALE * offset, rest, CLUPOPENDUR);
  sprite->Scale(CLUPSMALLSCALE, 1, CLUPOPENDUR);
  sprite->Fade(CLUPSMALLFADE, 1, CLUPOPENDUR);
}

void Closeup::Shrink(Sprite sprite, Vec2 offset) const {
  // An image that is hidden at the moment of closing must not take part in the animation, so it is
  // only disabled.
  if (gc_.skipping || !sprite->isEnabled()) {
    sprite->Disable();
    return;
  }
  sprite->Move(curclupUL + kPanelSize / 2.f + offset, SourceOf(gc_.progress.curclup) + CLUPSMALLSCALE * offset,
               CLUPCLOSEDUR, SAEB_DISABLE);
  sprite->Scale(1, CLUPSMALLSCALE, CLUPCLOSEDUR);
  sprite->Fade(1, CLUPSMALLFADE, CLUPCLOSEDUR);
}

void Closeup::CloseClUp() {
  Progress& p = gc_.progress;
  Stage& stage = gc_.stage;
  if (p.curclup < 0) return;
  if (gc_.skipping) {
    stage.spBlack->Disable();
  } else {
    gc_.sounds.Play(kCloseSound);
    // The fade starts from the present alpha and not from kDimming, because the panel may be
    // closed while it is still opening.
    stage.spBlack->Fade(stage.spBlack->GetAlpha(), 0, CLUPCLOSEDUR, SAEB_DISABLE);
  }
  Shrink(spCBG, Vec2(0));
  for (const int row : curclupimgidx) Shrink(CImg(row), FromPanelCentre(row));

  // The machine stops when it is left, and wants another coin.
  if (p.curclup == kCleaningMachine && stage.spvActVid0) {
    // Details 14 and 15 come back and the one for the turning brushes goes, which also keeps
    // OpenClUp from resuming the video next time.
    media::SM::DestroySprite(stage.spvActVid0);
    p.cdetshow[14] = p.cdetshow[15] = true;
    p.cdetshow[kTurningBrushes] = false;
  }
  // This comes after the sprites are shrunk, since Shrink looks up the source point through
  // curclup.
  p.curclup = -1;
  gc_.hints.HideTarget();
  gc_.sparkles.Resume();
  gc_.tutorial.UncoverArrows();
}

// CloseClUp does not ask this itself; a caller that wants the player held back has to call it
// first. Either of the two images is enough to refuse.
bool Closeup::RefusesToClose() {
  constexpr int kNotes = 1, kCard = 4;
  const Progress& p = gc_.progress;
  if (p.curclup != kCashMachine || !(p.cimgshow[kNotes] || p.cimgshow[kCard])) return false;
  gc_.messages.ShowMsg(8);
  return true;
}

// The row is turned into a position in spCImg: with rows 40 and 42 loaded, image 42 is the second
// sprite. Both lists outlast closing, so this also answers for the closeup opened last.
Sprite Closeup::CImg(int cimgind) const {
  const auto slot = std::ranges::find(curclupimgidx, cimgind);
  return slot == curclupimgidx.end() ? Sprite() : spCImg[slot - curclupimgidx.begin()];
}

void Closeup::SetCImg(int cimgind, bool shown) {
  // Without this test CImg would return an empty sprite and the next line would use it. The saved
  // flag is left alone as well.
  if (std::ranges::count(curclupimgidx, cimgind) == 0) return;
  CImg(cimgind)->SetShown(shown);
  gc_.progress.cimgshow[cimgind] = shown;
}

bool Closeup::MPointerInCDet(int cdetind) const {
  // Outlines are given relative to the panel, so the pointer is taken relative to its corner.
  return PointInPolygon(gc_.outlines.CDetPoly[cdetind], gc_.pointer.AsPoint(curclupUL));
}

int Closeup::DetailUnderPointer() const {
  // Where details overlap, the one that stands earlier in the table wins.
  for (const int row : curclupdetidx) {
    if (gc_.progress.cdetshow[row] && MPointerInCDet(row)) return row;
  }
  return -1;
}

Vec2 Closeup::DetailCentre(int cdetind) const {
  const Bounds& bounds = gc_.outlines.CDetBounds[cdetind];
  return curclupUL + Vec2(bounds.mean_x, bounds.mean_y);
}

}  // namespace game
