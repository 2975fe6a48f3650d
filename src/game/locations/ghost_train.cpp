// The ghost that jerks up out of the crypt, and the one that sweeps through the gallery.
#include "game/locations/ghost_train.h"

#include "engine/random.h"
#include "game/game_controller.h"
#include "world/places.h"

namespace game {
namespace {

using engine::Random;
using namespace world;

constexpr int kGhostImage = 11;
constexpr int kSwordImage = 12;
constexpr int kSwordDetail = 67;
constexpr int kGalleryVideo = 14;
constexpr int kRattleSound = 39;
constexpr int kHowlSound = 38;

// The ghost rises and sinks in four jerks.
constexpr float kJerkHeight = 140;
constexpr float kJerkTime = 0.05f;
// Counted from the start of a jerk, so the ghost moves for 0.05 seconds and then hangs still for
// about 0.24.
constexpr float kJerkPause = 0.29f;

}  // namespace

// Both places share tofphase and toftimer but number their phases differently, so Restart is
// needed between one and the other.
void GhostTrain::DoTunnelOfFear() {
  if (gc_.progress.curloc == Place::GhostCrypt) HauntCrypt();
  if (gc_.progress.curloc == Place::GhostGallery) HauntGallery();
}

bool GhostTrain::Elapsed() {
  // Each call takes a frame's time off, so it may be called only once per frame.
  toftimer -= gc_.dt;
  return toftimer <= 0;
}

void GhostTrain::Next(float wait) {
  toftimer = wait;
  ++tofphase;
}

void GhostTrain::HauntGallery() {
  enum { kPrepare, kLurk, kSweep };
  const Sprite video = gc_.view.spvLocVid[kGalleryVideo];
  switch (tofphase) {
    case kPrepare:
      video->Prepare(false);
      Next(Random::Range(2.f, 5.f));
      break;
    case kLurk:
      if (!Elapsed()) break;
      // After 2 to 5 seconds the video is set to play once and vanish at its end. The last phase
      // waits for that and then goes back to lurking for 5 to 10 seconds.
      video->m_VideoSAEB = SAEB_DISABLE;
      video->SetVideoLoopCount(1);
      video->SetVideoSoundLooping(false);
      video->Play();
      tofphase = kSweep;
      break;
    default:
      if (video->isPlaying()) break;
      toftimer = Random::Range(5.f, 10.f);
      tofphase = kLurk;
  }
}

void GhostTrain::HauntCrypt() {
  // Phases 2 to 5 are the four rising jerks, 6 is the ghost at full height, 7 to 10 the sinking
  // ones and 11 the rest before the next round.
  enum { kArrive, kArm, kRise, kLastRise = 5, kUp, kSink, kLastSink = 10, kDown };
  Progress& p = gc_.progress;
  if (tofphase == kArrive) return Next(Random::Range(2.f, 3.f));
  if (tofphase == kArm) {
    // Decided once per appearance and kept, so the sword cannot appear or vanish while the ghost
    // is moving.
    sword = !gc_.inventory.InvObjPresent(Item::Sword) && p.limgshow[25];  // not used in the churchyard yet
    ++tofphase;
    return;
  }
  if (!Elapsed()) return;

  if (tofphase <= kLastRise) {
    // The depth runs 3, 2, 1, 0 over the four phases, so the first jerk goes from 4 to 3 and the
    // last from 1 to 0.
    const int depth = kLastRise - tofphase;
    if (tofphase == kRise) gc_.sounds.Play(kRattleSound);
    if (tofphase == kLastRise) gc_.sounds.Play(kHowlSound);
    MoveGhost(depth + 1, depth);
    Next(tofphase == kLastRise ? kJerkTime : kJerkPause);
  } else if (tofphase == kUp) {
    // The sword's detail is switched on only while the ghost stands at full height, which lasts 3
    // seconds; the first sinking jerk switches it off.
    p.ldetshow[kSwordDetail] = sword;
    Next(3);
  } else if (tofphase <= kLastSink) {
    const int depth = tofphase - kSink;
    if (tofphase == kSink) gc_.sounds.Play(kRattleSound);
    p.ldetshow[kSwordDetail] = false;
    MoveGhost(depth, depth + 1, tofphase == kLastSink);
    Next(tofphase == kLastSink ? kJerkTime : kJerkPause);
  } else {
    toftimer = Random::Range(5.f, 8.f);
    tofphase = kArm;
  }
}

// Depths count in jerks below the resting place.
void GhostTrain::MoveGhost(int from, int to, bool vanish) const {
  const auto move = [&](int image) {
    const Vec2 rest(LI::LOCIMGS[image].x, LI::LOCIMGS[image].y);
    const Sprite sprite = gc_.view.LImg(image);
    // Only a rising jerk enables the sprite; the last sinking one disables it when its move ends.
    // From depth 4 to 3 it goes from 560 to 420 pixels below its resting place.
    if (to < from) sprite->Enable();
    sprite->Move(rest + Vec2(0, from) * kJerkHeight, rest + Vec2(0, to) * kJerkHeight, kJerkTime,
                 vanish ? SAEB_DISABLE : SAEB_STOP);
  };
  move(kGhostImage);
  if (sword) move(kSwordImage);
}

}  // namespace game
