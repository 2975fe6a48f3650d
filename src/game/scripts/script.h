// The vocabulary of the story's scripts and of the minigames' result sequences.
//
// A sequence is a switch on its phase. Each step says what happens and returns what it waits for; the next phase runs
// in the frame in which that wait is over, and never in the same frame as the step before.
//
// On the instant path (`skipping`) waits are over at once, no sound, line or video is played, and whatever would fade
// or move is simply put in its end state. A picture that is missing and a video that failed are never waited for.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/geometry.h"
#include "game/scripts/cues.h"
#include "media/sprite.h"
#include "world/items.h"
#include "world/places.h"
#include "world/walkthrough.h"

namespace game {

class GameController;
struct Progress;

namespace AC = world::AC;
using engine::Vec2;
using media::Sprite;
using world::Item;
using world::Place;
using enum media::SAEB;

// The albums that a sequence draws in, from the back.
enum class In { Location, Board, Black, Closeup, Frame };

// What a step leaves behind: a wait and the phase after it, or the end of the sequence. Made by Script.
class [[nodiscard]] Step {
 public:
  // Goes on at `phase` instead of the next one: `return s.Wait(0.5f).Then(kDoorOpens);`
  Step Then(int phase) && {
    phase_ = phase;
    return std::move(*this);
  }

 private:
  friend class Script;

  Step(std::optional<int> phase, std::function<bool()> over) : phase_(phase), over_(std::move(over)) {}

  std::optional<int> phase_;    // none: left as it is
  std::function<bool()> over_;  // none: there is nothing to wait for
};

// How a video is shown.
struct Clip {
  In album = In::Location;
  float scale = 1;
  media::SAEB end = SAEB_STOP;
};

// How a sprite is made.
struct Mount {
  In album = In::Location;
  bool centred = false;  // placed, scaled and turned by its centre instead of its upper-left corner
  int frame = 0;
  std::string_view name;
};

class Script {
 public:
  using Rows = std::initializer_list<int>;
  using Steps = std::initializer_list<AC::ACT>;

  explicit Script(GameController& gc) : gc_(gc) {}

  // One frame of the running sequence: its wait and, when that is over, its next step.
  void Run(const std::function<Step(Script&)>& sequence);
  // Takes over the phase and the wait of a step that was made outside Run.
  void Follow(Step step);

  GameController& game() const { return gc_; }
  Progress& progress() const;
  int phase() const;
  float dt() const;
  bool clicked() const;
  // On the instant path.
  bool skipping() const;
  // The rest of this sequence has no instant path.
  void PlayInFull() { in_full_ = true; }
  // Runs `chore` first in every further frame of this sequence, waiting or not; nullptr ends that early.
  void EveryFrame(std::function<void(Script&)> chore) { chore_ = std::move(chore); }

  // Items.

  // The usual openings of an item's use: the message and the item's title go, and the item is spent or put back.
  void UseUp(int item);
  void Keep();
  // Spends an item and nothing more.
  void Consume(int item);
  void AddItem(int item);
  // Scrolls the bar so that it ends on the item, or as near as its front allows.
  void ScrollBarTo(int item);
  bool Carries(int item) const;

  // The world's flags.

  void ShowDetails(Rows details);
  void HideDetails(Rows details);
  void ShowCloseupDetails(Rows details);
  void HideCloseupDetails(Rows details);
  void OpenLocations(Rows locations);
  void CloseLocations(Rows locations);
  void MarkDone(Steps steps);
  void MarkUndone(Steps steps);
  bool IsDone(AC::ACT step) const;
  void Achieve(std::string_view achievement);

  // Images. Show and Remove change sprite and flag, but only of an image in view; Flag writes the flag alone, anywhere.

  void ShowImage(int image);
  void RemoveImage(int image);
  void FlagImages(Rows images, bool shown);
  void ShowCloseupImage(int image);
  void RemoveCloseupImage(int image);
  void FlagCloseupImages(Rows images, bool shown);
  // Empty when the image is not in view.
  Sprite Image(int image) const;
  Sprite CloseupImage(int image) const;
  // The open closeup's upper-left corner plus `offset`.
  Vec2 InCloseup(Vec2 offset) const;
  void CloseCloseup();

  // Sprites.

  media::Album& album(In which) const;
  Sprite MakeSprite(std::string_view texture, Vec2 size, Vec2 at = {}, Mount how = {});
  void Destroy(Sprite sprite);
  // Switches the sprite on as well.
  void FadeIn(Sprite sprite, float seconds);
  void FadeInEvenWhenSkipping(Sprite sprite, float seconds);
  // Leaves the sprite off.
  void FadeOut(Sprite sprite, float seconds);
  void MoveTo(Sprite sprite, Vec2 end, float seconds, media::SAEB then = SAEB_STOP);
  void MoveBy(Sprite sprite, Vec2 offset, float seconds, media::SAEB then = SAEB_STOP);
  void Animate(Sprite sprite, int first, int last, float seconds, media::SAEB then = SAEB_STOP);
  // Within the sprite's own album.
  void BringToFront(Sprite sprite);
  void SendToBack(Sprite sprite);
  // The location's fog, if it has one.
  void BringFogToFront();

  // Videos. A sequence has one video at a time (`spvActVid0`) and may hold a second one ready (`spvActVid1`).

  void PlayVideo(std::string_view name, Vec2 at = {}, Clip how = {});
  void PlayCloseupVideo(std::string_view name, Vec2 offset, media::SAEB end = SAEB_STOP);
  // Shows the first frame until StartVideo.
  void PrepareVideo(std::string_view name, Vec2 at = {}, Clip how = {});
  void StartVideo();
  // Hidden until PlayNextVideo, which makes it the sequence's video.
  void PrepareNextVideo(std::string_view name, Vec2 at = {}, Clip how = {});
  void PlayNextVideo();
  void DestroyVideo();
  Sprite video() const;
  bool VideoPlaying() const;
  // The location's own videos: these two write `lvidshow` too, and act on the instant path as well.
  void StartLocationVideo(int row);
  void StopLocationVideo(int row);
  Sprite LocationVideo(int row) const;

  // Lines.

  // A remark that times itself out.
  void Narrate(int line);
  // A remark by the second speaker.
  void NarrateAsDiru(int line, float seconds = -1);
  // A line of dialogue, which stays until ClearMessage; Say adds the click-to-continue marker.
  void Say(int line);
  void SayWithoutMarker(int line);
  void ClearMessage();

  // Sounds. `volume` is a share of the effects volume.

  void Sound(int sound, float volume = 1);
  void SoundEvenWhenSkipping(int sound);
  void LoopSound(int sound);
  void StopSound(int sound);
  // An effect that takes the music's place: it fades in to the music's volume, and out again.
  void PlayTune(int sound, float fade_seconds, bool loop);
  void StopTune(int sound, float fade_seconds);
  // The location's music falls silent and stops; RestartMusic plays it again from its start.
  void StopMusic(float seconds);
  void RestartMusic(float seconds);
  // Music and ambience fall silent but play on.
  void Hush(float seconds);
  void Unhush(float seconds);

  // Minigames.

  // Makes it solvable and shows its skip meter.
  void SetUpMinigame(int mg);
  // Fades the info button in, if the minigame has one; 0 shows it at once.
  void OfferInfoButton(float seconds = 0.3f);

  // Waits. All go on at the next phase unless `.Then(phase)` names another.

  Step Next() const;
  Step Goto(int phase) const;
  // The same step runs again in the next frame.
  Step Stay() const;
  Step Wait(float seconds);
  // These two destroy the video when they are over.
  Step WaitForVideo();
  Step WaitForVideoOrClick();
  // Leaves the video standing on its last frame.
  Step WaitForLastFrame() const;
  Step WaitForClick() const;
  Step WaitForSound(int sound) const;
  Step WaitForFades(In which = In::Location) const;
  Step WaitForMoves(In which = In::Location) const;
  Step WaitForAnimations(In which = In::Location) const;
  Step WaitForFade(Sprite sprite) const;
  Step WaitForMove(Sprite sprite) const;
  Step WaitForAnimation(Sprite sprite) const;
  Step WaitUntil(std::function<bool(Script&)> over);

  // Ends.

  // Back to the location loop.
  Step Finish();
  Step Finish(AC::ACT step);
  // The item goes back into the bar, with a remark.
  Step Refuse(int line);
  // On to the take sequence.
  Step Award(int item);
  Step Chain(Cue cue);
  // Enters another location and ends there in the location loop.
  Step FinishIn(int location);
  // Enters another location, where this sequence goes on at `phase`.
  Step Travel(int location, int phase);
  // The step has itself passed control on, to a story video or the menu.
  Step HandedOver();

 private:
  Step Until(std::function<bool()> over) const;
  Step ThenDestroyVideo(Step wait);
  Sprite MakeVideo(std::string_view name, Vec2 at, Clip how);

  GameController& gc_;
  std::function<bool()> wait_;
  std::function<void(Script&)> chore_;
  bool in_full_ = false;
};

}  // namespace game
