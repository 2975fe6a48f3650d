// The phone's sequence.
#include "game/phone.h"

#include <fmt/format.h>

#include "game/game_controller.h"

namespace game {
namespace {

// Plays one text message from ring to put-away, as a state machine over gc_.phase. Ring stores the
// message and enters SS_SMS, and FM_Playing_SMS then does one step per call. Raise creates the two
// sprites that the later phases wait for, read the click against, lower and destroy, so Raise has
// to come before Lower.
constexpr int kRingSound = 73;
constexpr int kPutAwaySound = 83;
constexpr int kFirstSpokenMessage = 120;

// Spans x 394 to 655 and y 21 to 621; a click elsewhere leaves the message up.
constexpr engine::Rect kHandset = {394, 21, 261, 600};
constexpr Vec2 kOutOfSight(0, 600);
constexpr float kSlideTime = 0.5f;

}  // namespace

void Phone::Ring(int message) {
  sms = message;
  gc_.cursor.SetPointer(kCursorBusy);
  gc_.Enter(SS_SMS);
}

void Phone::FM_Playing_SMS() {
  enum { kRing, kRinging, kRising, kReading, kSinking, kDone, kOfferTutorial };
  switch (gc_.phase) {
    case kRing:
      gc_.sounds.Play(kRingSound);
      // This step does not set the phase itself; it relies on Wait to move the sequence on, as
      // kDone does.
      gc_.Wait(2);
      break;
    case kRinging:
      if (gc_.WaitIsOver()) {
        Raise();
        gc_.phase = kRising;
      } else if (gc_.requests.apiRequestBackButton) {
        // Goes past kSinking as well, since no sprites exist yet to be lowered or destroyed.
        gc_.phase = kDone;
      }
      break;
    case kRising:
      // Both sprites move by the same offset in the same time, so the phone's movement stands for
      // both.
      if (spPhone->m_Moving) break;
      gc_.sounds.Play(kFirstSpokenMessage + sms);
      gc_.cursor.SetPointer(kCursorPlain);
      gc_.phase = kReading;
      break;
    case kReading:
      if (!gc_.pointer.lmbpressed || !kHandset.Contains(gc_.pointer.mpointer)) break;
      Lower();
      gc_.phase = kSinking;
      break;
    case kSinking:
      if (spPhone->m_Moving) break;
      media::SM::DestroySprite(spPhone);
      media::SM::DestroySprite(spSMS);
      gc_.phase = kDone;
      break;
    case kDone:
      gc_.dosave = true;
      if (sms == 0 && gc_.progress.difflevel == 0) {
        gc_.Wait(0.8f);
      } else {
        gc_.ss = SS_NORMAL;
      }
      break;
    default:
      if (gc_.WaitIsOver()) gc_.Enter(SS_TUTORIAL);
  }
}

void Phone::Raise() {
  const Stage& stage = gc_.stage;
  spPhone = stage.Create(stage.alLoc, {"game/Phone", rcLocPic.size()});
  spSMS = stage.Create(stage.alLoc, {fmt::format("game/sms{}", sms), {320, 451}, {360, 143}});
  for (const Sprite& sprite : {spPhone, spSMS}) sprite->Move(sprite->m_Pos + kOutOfSight, sprite->m_Pos, kSlideTime);
}

void Phone::Lower() {
  gc_.sounds.Play(kPutAwaySound);
  // The player may put the phone away before the spoken message has ended.
  gc_.sounds.Stop(kFirstSpokenMessage + sms);
  for (const Sprite& sprite : {spPhone, spSMS}) sprite->Move(sprite->m_Pos, sprite->m_Pos + kOutOfSight, kSlideTime);
}

}  // namespace game
