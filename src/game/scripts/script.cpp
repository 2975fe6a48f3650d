// The vocabulary of scripts and result sequences.
#include "game/scripts/script.h"

#include <array>

#include "game/game_controller.h"
#include "game/minigames/info_sheet.h"
#include "media/sound_controller.h"
#include "media/sprite_manager.h"

namespace game {
namespace {

// The rows index `flags` directly and are not checked here, so each must be valid for that table;
// an empty list changes nothing.
template <class Flags, class Row>
void Set(Flags& flags, std::initializer_list<Row> rows, bool value) {
  for (const Row row : rows) flags[row] = value;
}

// Whether an animation that ends so comes to rest at its end, where the instant path can put the sprite.
bool RestsAtEnd(media::SAEB then) { return then == SAEB_STOP || then == SAEB_DISABLE; }

}  // namespace

// The chore runs before the wait is polled, so it gets its turn in waiting frames too. A wait that
// `sequence` returns is first polled by the next Run, which keeps two phases out of one frame even
// when there is nothing to wait for.
void Script::Run(const std::function<Step(Script&)>& sequence) {
  if (chore_) chore_(*this);
  if (wait_ && !wait_()) return;
  wait_ = nullptr;
  Follow(sequence(*this));
}

// The phase changes when the wait starts, not when it ends: after a plain Wait in phase 2, phase()
// already reads 3 while the timer runs, and a chore sees 3 as well. A step without a phase leaves
// gc_.phase as the step's own calls have set it.
void Script::Follow(Step step) {
  if (step.phase_) gc_.phase = *step.phase_;
  wait_ = std::move(step.over_);
}

Progress& Script::progress() const { return gc_.progress; }
int Script::phase() const { return gc_.phase; }
float Script::dt() const { return gc_.dt; }
bool Script::clicked() const { return gc_.pointer.lmbpressed; }
bool Script::skipping() const { return gc_.skipping && !in_full_; }

void Script::UseUp(int item) {
  ClearMessage();
  gc_.inventory.UnselectItem();
  Consume(item);
}

void Script::Keep() {
  ClearMessage();
  gc_.inventory.DropInvObj();
}

void Script::Consume(int item) {
  gc_.inventory.RemoveInvObj(item);
  // The hand is emptied as well, so that objinhand does not go on naming an item that has left the
  // bar.
  gc_.inventory.objinhand = -1;
}

void Script::AddItem(int item) { gc_.inventory.AddInvObj(item); }
void Script::ScrollBarTo(int item) { gc_.inventory.ScrollTo(gc_.inventory.InvObjInd(item)); }
bool Script::Carries(int item) const { return gc_.inventory.InvObjPresent(item); }

void Script::ShowDetails(Rows details) { Set(progress().ldetshow, details, true); }
void Script::HideDetails(Rows details) { Set(progress().ldetshow, details, false); }
void Script::ShowCloseupDetails(Rows details) { Set(progress().cdetshow, details, true); }
void Script::HideCloseupDetails(Rows details) { Set(progress().cdetshow, details, false); }
void Script::OpenLocations(Rows locations) { Set(progress().locaccessible, locations, true); }
void Script::CloseLocations(Rows locations) { Set(progress().locaccessible, locations, false); }
void Script::MarkDone(Steps steps) { Set(progress().actiondone, steps, true); }
void Script::MarkUndone(Steps steps) { Set(progress().actiondone, steps, false); }
bool Script::IsDone(AC::ACT step) const { return progress().actiondone[step]; }
void Script::Achieve(std::string_view achievement) { gc_.notify._UnlockAchievement(achievement); }

void Script::ShowImage(int image) { gc_.view.ShowLImg(image); }
void Script::RemoveImage(int image) { gc_.view.RemoveLImg(image); }
void Script::FlagImages(Rows images, bool shown) { Set(progress().limgshow, images, shown); }
void Script::ShowCloseupImage(int image) { gc_.closeup.ShowCImg(image); }
void Script::RemoveCloseupImage(int image) { gc_.closeup.RemoveCImg(image); }
void Script::FlagCloseupImages(Rows images, bool shown) { Set(progress().cimgshow, images, shown); }
Sprite Script::Image(int image) const { return gc_.view.LImg(image); }
Sprite Script::CloseupImage(int image) const { return gc_.closeup.CImg(image); }
Vec2 Script::InCloseup(Vec2 offset) const { return gc_.closeup.curclupUL + offset; }
void Script::CloseCloseup() { gc_.closeup.CloseClUp(); }

media::Album& Script::album(In which) const {
  const Stage& stage = gc_.stage;
  // Must stay in the order of In, whose value is the index: In::Closeup is 3 and picks alClUp. The
  // entries are addresses of the stage's own pointers, hence the double dereference below.
  const std::array albums{&stage.alLoc, &stage.alMiniGame, &stage.alBlack, &stage.alClUp, &stage.alMainFrame};
  return **albums[static_cast<int>(which)];
}

Sprite Script::MakeSprite(std::string_view texture, Vec2 size, Vec2 at, Mount how) {
  return gc_.stage.Create(&album(how.album), {.texture = texture,
                                              .size = size,
                                              .at = at,
                                              .pivot = how.centred ? PIVOT_C : PIVOT_UL,
                                              .frame = how.frame,
                                              .name = how.name});
}

void Script::Destroy(Sprite sprite) { media::SM::DestroySprite(sprite); }

void Script::FadeIn(Sprite sprite, float seconds) {
  sprite->Enable();
  if (!skipping()) sprite->Fade(0, 1, seconds);
}

void Script::FadeInEvenWhenSkipping(Sprite sprite, float seconds) {
  sprite->Enable();
  sprite->Fade(0, 1, seconds);
}

// Both ways leave the sprite disabled: at once, or through SAEB_DISABLE when the fade has run out.
void Script::FadeOut(Sprite sprite, float seconds) {
  if (skipping()) {
    sprite->Disable();
  } else {
    sprite->Fade(1, 0, seconds, SAEB_DISABLE);
  }
}

// Only a move that stops or disables has an end state to jump to. With any other `then` the move
// is started even on the instant path.
void Script::MoveTo(Sprite sprite, Vec2 end, float seconds, media::SAEB then) {
  if (skipping() && RestsAtEnd(then)) {
    sprite->SetPosVec(end);
    if (then == SAEB_DISABLE) sprite->Disable();
  } else {
    sprite->Move(sprite->m_Pos, end, seconds, then);
  }
}

// The end is fixed at the call, from where the sprite is now: at (100, 40) an offset of (30, -10)
// gives (130, 30). For a sprite already under way that is its position in mid-move, not its
// earlier goal.
void Script::MoveBy(Sprite sprite, Vec2 offset, float seconds, media::SAEB then) {
  MoveTo(sprite, sprite->m_Pos + offset, seconds, then);
}

void Script::Animate(Sprite sprite, int first, int last, float seconds, media::SAEB then) {
  if (skipping() && RestsAtEnd(then)) {
    // `first` and `seconds` play no part here, since only the closing frame matters.
    sprite->SetIndex(last);
    if (then == SAEB_DISABLE) sprite->Disable();
  } else {
    sprite->Animate(first, last, seconds, then);
  }
}

// An empty handle is passed over, so the result of Image() can be handed in without a test.
void Script::BringToFront(Sprite sprite) {
  if (sprite) sprite->m_Album->BringToFront(sprite);
}

void Script::SendToBack(Sprite sprite) {
  if (sprite) sprite->m_Album->SendToBack(sprite);
}

void Script::BringFogToFront() {
  for (const Sprite& fog : gc_.view.spFog) BringToFront(fog);
}

Sprite Script::MakeVideo(std::string_view name, Vec2 at, Clip how) {
  // The callers store this empty handle in their slot like any other, so on the instant path the
  // slot no longer names an earlier video.
  if (skipping()) return {};
  const Sprite made = gc_.stage.CreateVideo(&album(how.album), name, how.end);
  made->SetPosVec(at);
  made->SetScale(how.scale);
  return made;
}

void Script::PlayVideo(std::string_view name, Vec2 at, Clip how) {
  // Has to come before the assignment: DestroyVideo finds the old video through spvActVid0, which
  // the next line overwrites.
  DestroyVideo();
  gc_.stage.spvActVid0 = MakeVideo(name, at, how);
  StartVideo();
}

void Script::PlayCloseupVideo(std::string_view name, Vec2 offset, media::SAEB end) {
  PlayVideo(name, InCloseup(offset), {.album = In::Closeup, .end = end});
}

void Script::PrepareVideo(std::string_view name, Vec2 at, Clip how) {
  DestroyVideo();
  gc_.stage.spvActVid0 = MakeVideo(name, at, how);
  video()->Prepare(false);
  video()->Enable();
}

void Script::StartVideo() {
  // Needed for a video that comes from PrepareNextVideo, which leaves it disabled.
  video()->Enable();
  video()->Play();
}

// Fills spvActVid1 and leaves spvActVid0 alone, so the current video can play on while this one is
// made ready.
void Script::PrepareNextVideo(std::string_view name, Vec2 at, Clip how) {
  const Sprite next = gc_.stage.spvActVid1 = MakeVideo(name, at, how);
  next->Prepare(false);
  next->Disable();
}

void Script::PlayNextVideo() {
  DestroyVideo();
  // The exchange empties spvActVid1, so the video that now plays is not held as the next one too.
  gc_.stage.spvActVid0 = std::exchange(gc_.stage.spvActVid1, nullptr);
  StartVideo();
}

void Script::DestroyVideo() { Destroy(video()); }
Sprite Script::video() const { return gc_.stage.spvActVid0; }
bool Script::VideoPlaying() const { return video()->IsVideoRunning(); }

void Script::StartLocationVideo(int row) {
  progress().lvidshow[row] = true;
  LocationVideo(row)->Enable();
  LocationVideo(row)->Play();
}

void Script::StopLocationVideo(int row) {
  progress().lvidshow[row] = false;
  LocationVideo(row)->StopVideo();
}

Sprite Script::LocationVideo(int row) const { return gc_.view.spvLocVid[row]; }

void Script::Narrate(int line) {
  if (!skipping()) gc_.messages.ShowMsg(line);
}

void Script::NarrateAsDiru(int line, float seconds) {
  if (!skipping()) gc_.messages.ShowMsg(line, /*dialog=*/false, /*Diru=*/true, seconds);
}

// The marker hangs on the same test as the line, so the instant path does not ask for a click on a
// line that was not shown.
void Script::Say(int line) {
  SayWithoutMarker(line);
  if (!skipping()) gc_.gui.spCTC->Enable();
}

void Script::SayWithoutMarker(int line) {
  if (!skipping()) gc_.messages.ShowMsg(line, /*dialog=*/true);
}

void Script::ClearMessage() { gc_.messages.ClearMsg(); }

void Script::Sound(int sound, float volume) {
  // With sfxvol at 0.8, a `volume` of 0.5 plays at 0.4.
  if (!skipping()) gc_.sounds.sfx->Play(sound, /*loop=*/false, gc_.sounds.sfxvol * volume, /*destroy=*/true);
}

void Script::SoundEvenWhenSkipping(int sound) { gc_.sounds.Play(sound); }

void Script::LoopSound(int sound) {
  if (!skipping()) gc_.sounds.PlayLooped(sound);
}

void Script::StopSound(int sound) { gc_.sounds.Stop(sound); }

void Script::PlayTune(int sound, float fade_seconds, bool loop) {
  const Sounds& sounds = gc_.sounds;
  // Starts at volume 0, so that the tune is not heard at full level before the fade takes hold. It
  // plays through sfx and not mus, which leaves curmusic naming the track that RestartMusic needs.
  sounds.sfx->Play(sound, loop, 0, /*destroy=*/true);
  sounds.sfx->Fade(sound, 0, sounds.musvol, fade_seconds, /*stop=*/false);
}

void Script::StopTune(int sound, float fade_seconds) {
  gc_.sounds.sfx->Fade(sound, gc_.sounds.musvol, 0, fade_seconds, /*stop=*/true);
}

void Script::StopMusic(float seconds) {
  const Sounds& sounds = gc_.sounds;
  if (!skipping()) sounds.mus->Fade(sounds.curmusic, sounds.musvol, 0, seconds, /*stop=*/true);
}

void Script::RestartMusic(float seconds) {
  const Sounds& sounds = gc_.sounds;
  // On the instant path StopMusic does nothing, so the music may still be running and is left to
  // run without a jump to its start. If it was stopped before skipping set in, it is not playing
  // and is started here after all.
  if (skipping() && sounds.mus->isPlaying(sounds.curmusic)) return;
  sounds.mus->Play(sounds.curmusic, /*loop=*/true, 0, /*destroy=*/false);
  sounds.mus->Fade(sounds.curmusic, 0, sounds.musvol, seconds, /*stop=*/false);
}

// With stop false both tracks run on at volume 0, which is why Unhush needs only a fade and no
// Play.
void Script::Hush(float seconds) {
  if (skipping()) return;
  const Sounds& sounds = gc_.sounds;
  sounds.mus->Fade(sounds.curmusic, sounds.musvol, 0, seconds, /*stop=*/false);
  sounds.amb->Fade(sounds.curambient, sounds.ambvol, 0, seconds, /*stop=*/false);
}

void Script::Unhush(float seconds) {
  if (skipping()) return;
  const Sounds& sounds = gc_.sounds;
  sounds.mus->Fade(sounds.curmusic, 0, sounds.musvol, seconds, /*stop=*/false);
  sounds.amb->Fade(sounds.curambient, 0, sounds.ambvol, seconds, /*stop=*/false);
}

void Script::SetUpMinigame(int mg) {
  progress().mg_solvable[mg] = true;
  gc_.meters.DisableSkip();
  gc_.gui.spSkipMeter->Enable();
  gc_.meters.UpdateSkip(mg);
}

void Script::OfferInfoButton(float seconds) { gc_.minigames.info_sheet().OfferButton(seconds); }

Step Script::Next() const { return Goto(phase() + 1); }
Step Script::Goto(int phase) const { return {phase, nullptr}; }
Step Script::Stay() const { return {std::nullopt, nullptr}; }

// skipping() is asked anew in every frame, so a wait already running ends as soon as skipping sets
// in. It is asked first, and `over` is then not called at all; nothing that must happen may depend
// on `over` alone. The closure holds `this`, so the step must not outlive its Script.
Step Script::Until(std::function<bool()> over) const {
  return {phase() + 1, [this, over = std::move(over)] { return skipping() || over(); }};
}

Step Script::WaitUntil(std::function<bool(Script&)> over) {
  return Until([this, over = std::move(over)] { return over(*this); });
}

// The countdown lives in gc_.gptimer, so nothing else may write that while the wait runs. It
// starts in the next frame: Wait(0.5f) with frames of 0.2 s leaves 0.3, 0.1 and then -0.1, and is
// over in the third.
Step Script::Wait(float seconds) {
  gc_.gptimer = seconds;
  return Until([this] { return (gc_.gptimer -= dt()) <= 0; });
}

// Wraps the whole condition, the skipping test included, so the video is destroyed on the instant
// path too. `wait` must carry a condition: one from Next, Goto or Stay has an empty function, and
// calling that throws. The phase is untouched, so `.Then` still works on the result.
Step Script::ThenDestroyVideo(Step wait) {
  wait.over_ = [this, over = std::move(wait.over_)] {
    if (!over()) return false;
    DestroyVideo();
    return true;
  };
  return wait;
}

Step Script::WaitForVideo() { return ThenDestroyVideo(WaitForLastFrame()); }

Step Script::WaitForVideoOrClick() {
  return ThenDestroyVideo(Until([this] { return !VideoPlaying() || clicked(); }));
}

Step Script::WaitForLastFrame() const {
  return Until([this] { return !VideoPlaying(); });
}

Step Script::WaitForClick() const {
  return Until([this] { return clicked(); });
}

Step Script::WaitForSound(int sound) const {
  return Until([this, sound] { return !gc_.sounds.IsPlaying(sound); });
}

// Any fading sprite in the album holds this up, not just those the sequence started; WaitForFade
// watches a single one. The album is looked up again at each poll.
Step Script::WaitForFades(In which) const {
  return Until([this, which] { return !album(which).HasFadingSprites(); });
}

Step Script::WaitForMoves(In which) const {
  return Until([this, which] { return !album(which).HasMovingSprites(); });
}

Step Script::WaitForAnimations(In which) const {
  return Until([this, which] { return !album(which).HasAnimatingSprites(); });
}

Step Script::WaitForFade(Sprite sprite) const {
  return Until([sprite] { return !sprite->m_Fading; });
}

Step Script::WaitForMove(Sprite sprite) const {
  return Until([sprite] { return !sprite->m_Moving; });
}

Step Script::WaitForAnimation(Sprite sprite) const {
  return Until([sprite] { return !sprite->m_Animating; });
}

// Setting the state is not enough: HandedOver must also clear what this sequence left in the
// Script.
Step Script::Finish() {
  gc_.ss = SS_NORMAL;
  return HandedOver();
}

Step Script::Finish(AC::ACT step) {
  MarkDone({step});
  return Finish();
}

Step Script::Refuse(int line) {
  gc_.inventory.DropInvObj();
  gc_.messages.ShowMsg(line);
  return Finish();
}

Step Script::Award(int item) {
  gc_.Award(item);
  return HandedOver();
}

// The returned step names no phase, so Follow does not overwrite the one that the new action
// starts with.
Step Script::Chain(Cue cue) {
  gc_.StartAction(cue);
  return HandedOver();
}

Step Script::FinishIn(int location) {
  gc_.GoTo(location);
  return HandedOver();
}

// Passes the current gc_.ss on, so the mode survives the change of location. HandedOver is left
// out on purpose of the sequence going on: its chore and PlayInFull stay in force. Stay keeps
// Follow from replacing the phase given to GoTo.
Step Script::Travel(int location, int phase) {
  gc_.GoTo(location, gc_.ss, phase);
  return Stay();
}

// The Script outlives its sequences, so what belongs to one is cleared here. Otherwise its chore
// would run on in the next sequence, and PlayInFull would deny that one the instant path.
Step Script::HandedOver() {
  chore_ = nullptr;
  in_full_ = false;
  return Stay();
}

}  // namespace game
