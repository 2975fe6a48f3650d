// Building the location's sprites, and keeping its fog, animations and videos going.
#include "game/locations/view.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/object.h"
#include "engine/quad_renderer.h"
#include "engine/random.h"
#include "game/game_controller.h"
#include "world/places.h"

namespace game {
namespace {

using namespace world;
using media::SM;

// Images that stand between a video and the player, from the back.
struct Foreground {
  int video;
  int image;
};
// LImg finds only images of the current location, so each pair must belong to one location. Later
// pairs are raised later: of 11, 12 and 13 over video 19, image 13 ends up foremost.
constexpr std::array<Foreground, 8> kForegrounds = {
    {{1, 30}, {2, 53}, {7, 95}, {19, 11}, {19, 12}, {19, 13}, {21, 73}, {39, 106}}};

constexpr int kDolphinVideo = 32;
constexpr int kDolphinAnimation = 1;

// A maximum not above the minimum means a fixed wait: 5 and 5 give 5, while 5 and 9 give something
// between.
template <class Row>
float NextWait(const Row& row) {
  const auto least = static_cast<float>(row.min_wait);
  return row.min_wait < row.max_wait ? engine::Random::Range(least, static_cast<float>(row.max_wait)) : least;
}

float Percent(int percent) { return static_cast<float>(percent) / 100; }

void PlayAnimation(Sprite sprite, const ANIM::Animation& row, media::SAEB end) {
  sprite->Enable();
  sprite->Animate(row.first_frame, row.last_frame, static_cast<float>(row.tenths) / 10, end);
}

}  // namespace

// The order matters: BuildVideo raises images and an animation over its video, so those must exist
// first. The index lists are appended to, so Free has to have emptied them since the last Build.
void LocationView::Build() {
  const int location = gc_.progress.curloc;
  spLBG = gc_.stage.Create(gc_.stage.alLoc,
                           {.texture = fmt::format("loc/LBG{:03}", location), .size = rcLocPic.size(), .name = "LBG"});
  gc_.notify._OnSceneBackgroundSet(spLBG->m_Texture);
  BuildImages();
  for (int row = 0; row < LD::NUMLOCDETS; ++row) {
    if (LD::LOCDETS[row].location != location) continue;
    curlocdetidx.push_back(row);
    if (LD::LOCDETS[row].type == DetailType::Scene) gc_.sparkles.PlaceOver(row);
  }
  BuildAnimations();
  for (int row = 0; row < ANIM::NUMLOCVIDS; ++row) {
    if (ANIM::LOCVIDS[row].location == location) BuildVideo(row);
  }
  BuildFog();
}

void LocationView::BuildImages() {
  for (int row = 0; row < LI::NUMLOCIMGS; ++row) {
    const LI::LocationImage& image = LI::LOCIMGS[row];
    if (image.location != gc_.progress.curloc) continue;
    // Row and sprite are appended together, so the same position in both lists is the same image;
    // LImg depends on it.
    curlocimgidx.push_back(row);
    // Hidden images get a sprite too, so that SetLImg can show them later.
    spLImg.push_back(gc_.stage.Create(gc_.stage.alLoc, {.texture = fmt::format("limg/LI{:03}", row),
                                                        .size = {image.width, image.height},
                                                        .at = {image.x, image.y},
                                                        .shown = gc_.progress.limgshow[row],
                                                        .name = fmt::format("LocImg {}", row)}));
  }
}

void LocationView::BuildAnimations() {
  for (int row = 0; row < ANIM::NUMLOCANIMS; ++row) {
    const ANIM::Animation& animation = ANIM::LOCANIMS[row];
    if (animation.location != gc_.progress.curloc) continue;
    spLocAnim[row] = gc_.stage.Create(gc_.stage.alLoc, {.texture = fmt::format("Anim/LA{:03}", row),
                                                        .size = {animation.width, animation.height},
                                                        .at = {animation.x, animation.y},
                                                        .shown = false,
                                                        .name = fmt::format("LocAnim {}", row)});
    spLocAnim[row]->SetScale(Percent(animation.scale_percent));
    // The sign of min_wait picks the mode: negative loops from the start, positive plays once
    // after each wait, and zero is never started by this class.
    latimer[row] = static_cast<float>(animation.min_wait);
    if (gc_.progress.lanimshow[row] && animation.min_wait < 0) PlayAnimation(spLocAnim[row], animation, SAEB_LOOP);
  }
}

// Only a shown, looping video starts here. A shown one with waits is prepared and left to
// DoLocVids, which plays it after first_wait and from then on after NextWait; a hidden one is
// prepared and disabled.
void LocationView::BuildVideo(int row) {
  const ANIM::Video& video = ANIM::LOCVIDS[row];
  const AlbumHandle& album = gc_.stage.alLoc;
  const bool loops = video.min_wait < 0;
  const bool shown = gc_.progress.lvidshow[row];

  const Sprite sprite = gc_.stage.CreateVideo(album, fmt::format("lv{:03}", row), loops ? SAEB_LOOP : SAEB_DISABLE);
  spvLocVid[row] = sprite;
  sprite->SetName(fmt::format("LocVid {}", row));
  sprite->SetPosVec({video.x, video.y});
  sprite->SetScale(Percent(video.scale_percent));
  if (shown && loops) {
    sprite->Play();
  } else {
    sprite->Prepare(false);
  }
  if (shown && !loops) lvtimer[row] = static_cast<float>(video.first_wait);
  if (!shown) sprite->Disable();

  for (const Foreground& foreground : kForegrounds) {
    if (foreground.video == row) album->BringToFront(LImg(foreground.image));
  }
  if (row == kDolphinVideo) {
    // Must follow CreateVideo, since it replaces the end behaviour given there.
    sprite->m_VideoSAEB = SAEB_INF;
    album->BringToFront(spLocAnim[kDolphinAnimation]);
  }
}

void LocationView::BuildFog() {
  fog = LOC::FOG[gc_.progress.curloc];
  // A negative entry means no fog; the member then stays negative, which ScrollFog checks before
  // it indexes spFog.
  if (fog < 0) return;
  SetFog(fog, gc_.stage.Create(gc_.stage.alLoc, {.texture = fmt::format("game/fog{}", fog),
                                                 .size = {FOGW[fog], FOGH[fog]},
                                                 .at = {0, FOGYCOR[fog]},
                                                 .name = fmt::format("Fog[{}]", fog)}));
}

// The kind is also the index into spFog, so it must be from 0 to kFogKinds - 1. Free destroys the
// layer with the others.
void LocationView::SetFog(int kind, Sprite layer) {
  fog = kind;
  spFog[kind] = layer;
  fogprogress = 0;
}

void LocationView::Free() {
  SM::DestroySprite(spLBG);
  for (const Sprite& image : spLImg) SM::DestroySprite(image);
  for (const Sprite& animation : spLocAnim) SM::DestroySprite(animation);
  for (const Sprite& video : spvLocVid) {
    video->StopVideo();
    SM::DestroySprite(video);
  }
  for (const Sprite& layer : spFog) SM::DestroySprite(layer);
  // The lists are emptied together to keep rows and sprites paired for the next Build.
  spLImg.clear();
  curlocimgidx.clear();
  curlocdetidx.clear();
}

// Looks up the row's position and takes the sprite there: with rows 11, 12 and 13, image 12 is
// spLImg[1].
Sprite LocationView::LImg(int limgind) const {
  const auto slot = std::ranges::find(curlocimgidx, limgind);
  return slot == curlocimgidx.end() ? Sprite() : spLImg[slot - curlocimgidx.begin()];
}

void LocationView::SetLImg(int limgind, bool shown) {
  if (std::ranges::count(curlocimgidx, limgind) == 0) return;
  LImg(limgind)->SetShown(shown);
  gc_.progress.limgshow[limgind] = shown;
}

bool LocationView::MPointerInLDet(int ldetind) const {
  return PointInPolygon(gc_.outlines.LDetPoly[ldetind], gc_.pointer.AsPoint());
}

int LocationView::DetailUnderPointer() const {
  // Build adds rows in ascending order, so where details overlap the lowest row wins.
  for (const int row : curlocdetidx) {
    if (gc_.progress.ldetshow[row] && MPointerInLDet(row)) return row;
  }
  return -1;
}

Vec2 LocationView::DetailCentre(int ldetind) const {
  const Bounds& bounds = gc_.outlines.LDetBounds[ldetind];
  return {bounds.mean_x, bounds.mean_y};
}

void LocationView::ScrollFog() {
  // At 0.025 widths a second a full pass takes 40 seconds. Adding 1 below zero keeps the offset
  // within one width: -0.01 becomes 0.99, the same place in a repeating texture.
  fogprogress -= fogspeed * gc_.dt;
  if (fogprogress < 0) fogprogress += 1;
  if (fog < 0 || !spFog[fog]) return;
  auto& layer = *spFog[fog]->object().Get<engine::QuadRenderer>();
  layer.wrap = true;
  layer.uv.x = fogprogress;
}

void LocationView::DoLocAnims() {
  for (int row = 0; row < ANIM::NUMLOCANIMS; ++row) {
    const ANIM::Animation& animation = ANIM::LOCANIMS[row];
    if (!spLocAnim[row] || !gc_.progress.lanimshow[row] || animation.min_wait <= 0) continue;
    latimer[row] -= gc_.dt;
    if (latimer[row] > 0) continue;
    PlayAnimation(spLocAnim[row], animation, SAEB_DISABLE);
    // The wait is counted from the start of the animation, not from its end as with the videos.
    latimer[row] = NextWait(animation);
  }
}

void LocationView::DoLocVids() {
  const Progress& p = gc_.progress;
  for (int row = 0; row < ANIM::NUMLOCVIDS; ++row) {
    const Sprite& sprite = spvLocVid[row];
    // A playing video is passed over, so its timer runs only once it has ended and been switched
    // off.
    if (!sprite || !p.lvidshow[row] || ANIM::LOCVIDS[row].min_wait <= 0 || sprite->isPlaying()) continue;
    sprite->Disable();
    lvtimer[row] -= gc_.dt;
    if (lvtimer[row] > 0) continue;
    sprite->Play();
    lvtimer[row] = NextWait(ANIM::LOCVIDS[row]);
  }
  // These two come after the loop to override it. Video 34 needs its own line because the loop
  // skips a video whose flag is off and would leave it on screen.
  if (p.curloc == Place::Pit) spvLocVid[7]->Disable();                             // the dust
  if (p.curloc == Place::BoilerRoom && !p.lvidshow[34]) spvLocVid[34]->Disable();  // the fire
}

}  // namespace game
