// The people of Wickmere, who each have one clip and one line when Nell talks to them.
#include "game/scripts/stretches.h"

namespace game::story {
namespace {

// A conversation's phases, from its entry. The script adds what is its own to whichever it likes.
enum Moment { kBegins, kSpeaks, kHasSpoken, kEnds };

struct Talk {
  std::string_view video;
  Vec2 at;
  int line;
  float pause = 0.1f;  // before the line
  bool has_instant_path = false;
  media::SAEB end = SAEB_STOP;
  int entry = 0;
};

// The line stays until the player clicks, also after the clip has ended.
Step Converse(Script& s, const Talk& talk) {
  if (!talk.has_instant_path) s.PlayInFull();
  switch (s.phase() - talk.entry) {
    case kBegins:
      s.PlayVideo(talk.video, talk.at, {.end = talk.end});
      if (talk.pause > 0) return s.Wait(talk.pause);
      [[fallthrough]];
    case kSpeaks:
      s.Say(talk.line);
      return s.WaitUntil([](Script& running) { return running.clicked() || !running.VideoPlaying(); })
          .Then(talk.entry + kHasSpoken);
    case kHasSpoken:
      return s.clicked() || s.game().skipping ? s.Next() : s.WaitForClick();
    default:
      s.DestroyVideo();
      s.ClearMessage();
      return s.Finish();
  }
}

// Mrs Dabney, before (0) and after (10) she has sold Nell a ticket.
Step Action500(Script& s) {
  constexpr int kTicketSold = cue::kClerkHasSoldOne.entry;
  if (s.phase() == kEnds || s.phase() == kTicketSold + kEnds) {
    s.HideDetails({47});
    s.ShowDetails({105});
  }
  if (s.phase() < kTicketSold) {
    if (s.phase() == kBegins) EndTalkingLesson(s);
    if (s.phase() == kEnds) s.MarkDone({AC::AC_CLICK_047});
    return Converse(s, {.video = "clerk0", .at = kClerk, .line = 24, .has_instant_path = true});
  }
  Step step = Converse(s, {.video = "clerk1", .at = kClerk, .line = 25, .entry = kTicketSold});
  if (s.phase() == kTicketSold) {
    s.BringToFront(s.Image(6));  // the ticket and the change on her counter
    s.BringToFront(s.Image(7));
  }
  return step;
}

// Old Garrick finishes his cast before he turns round, and makes no other while he talks.
Step Action506(Script& s) {
  constexpr int kCasting = 5;  // a location video
  constexpr int kTurns = 1;
  s.PlayInFull();
  if (s.phase() < kTurns) {
    EndTalkingLesson(s);
    return s.WaitUntil([](Script& running) { return !running.LocationVideo(kCasting)->IsVideoRunning(); });
  }
  if (s.phase() == kTurns + kEnds) s.HideDetails({91});
  Step step = Converse(s, {.video = "fisherman", .at = {736, 0}, .line = 35, .entry = kTurns});
  if (s.phase() == kTurns) {
    s.BringFogToFront();
    const float tmpvtimer = s.game().view.lvtimer[kCasting] + 1;
    s.game().view.lvtimer[kCasting] = tmpvtimer;
    s.EveryFrame([tmpvtimer](Script& running) { running.game().view.lvtimer[kCasting] = tmpvtimer; });
  }
  return step;
}

// Dead-Eye Dora invites Nell to the shooting gallery.
Step Action511(Script& s) {
  if (s.phase() == kEnds) {
    s.HideDetails({143});
    s.ShowDetails({144});
    s.MarkDone({AC::AC_CLICK_143});
  }
  return Converse(s, {.video = "sharpshooter", .at = {120, 74}, .line = 16, .has_instant_path = true});
}

// Mr Tumble nods off as he talks.
Step Action512(Script& s) {
  constexpr int kSnoring = 40;  // a location video
  const Sprite snoring = s.LocationVideo(kSnoring);
  if (s.phase() == kHasSpoken && !s.VideoPlaying()) {
    s.DestroyVideo();
    snoring->Enable();
    snoring->Play();
  }
  if (s.phase() == kEnds) {
    s.FlagImages({101}, false);  // seen from the street
    s.FlagImages({102}, true);
    s.HideDetails({138});
    s.ShowDetails({139});
    s.progress().lvidshow[kSnoring] = true;
    if (!snoring->isPlaying()) s.StartLocationVideo(kSnoring);
    s.MarkDone({AC::AC_CLICK_138});
  }
  return Converse(s, {.video = "locksmith1", .at = kLocksmith, .line = 53, .has_instant_path = true});
}

// Wilf names his toll.
Step Action515(Script& s) {
  if (s.phase() == kEnds) {
    s.RemoveImage(196);
    s.HideDetails({136});
    s.ShowDetails({137});
    s.MarkDone({AC::AC_USE_047_136});
  }
  return Converse(s, {.video = "hulgarath0", .at = kWilf, .line = 55, .has_instant_path = true});
}

// Miss Fennel misses her nightingale.
Step Action523(Script& s) { return Converse(s, {.video = "florist", .at = {424, 122}, .line = 117, .pause = 0}); }

// Mr Bramble mumbles about coffee.
Step Action527(Script& s) {
  if (s.phase() == kEnds) {
    s.ShowImage(199);  // not in this view, so it stays as it is
    s.HideDetails({247});
    s.ShowDetails({248});
    s.MarkDone({AC::AC_USE_054_247});
  }
  return Converse(s, {.video = "zookeeper1", .at = kZookeeper, .line = 126, .pause = 0.7f});
}

// Bruno bars the diva's door.
Step Action529(Script& s) {
  if (s.phase() == kHasSpoken) s.RemoveImage(197);
  return Converse(s, {.video = "bodyguard", .at = {256, 76}, .line = 138, .end = SAEB_DISABLE});
}

}  // namespace

Stretch Conversations() {
  return {{500, Action500}, {506, Action506}, {511, Action511}, {512, Action512},
          {515, Action515}, {523, Action523}, {527, Action527}, {529, Action529}};
}

}  // namespace game::story
