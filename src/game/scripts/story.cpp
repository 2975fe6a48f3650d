// Finds a script by its number, and holds the phrases that the stretches share.
#include "game/scripts/story.h"

#include <map>

#include "game/scripts/stretches.h"
#include "media/sound_controller.h"

namespace game {
namespace story {
namespace {

// Asks each stretch for its actions once and files copies by number. emplace does not replace, so
// if two actions share a number, the one from the earlier stretch in this list stands.
std::map<int, Action> GatherActions() {
  std::map<int, Action> actions;
  for (const auto stretch : {Hotel, OldTown, Fair, LumleyHouse, Park, Factory, Pit, NewTown, QuillsHouse, FarPlaces,
                             Library, Zoo, Theatre, Conversations, Ombrel}) {
    for (const Action& action : stretch()) actions.emplace(action.number, action);
  }
  return actions;
}

}  // namespace

void EndTalkingLesson(Script& s) { s.game().tutorial.Advance(kLessonTalk, kLessonMinigame); }
void EndMinigameLesson(Script& s) { s.game().tutorial.Advance(kLessonMinigame, -1); }

void Teach(Script& s, int step) {
  if (!s.progress().tutorialon) return;
  s.progress().tutphase = step;
  s.game().tutorial.ShowTutorialMsg(step);
}

void FadeSparklesIn(Script& s, float alpha_per_second) {
  s.game().sparkles.BeginFadeIn();
  // The rate is captured by value because the chore outlives this call. It takes the place of any
  // earlier chore and runs until it is replaced or the sequence ends.
  s.EveryFrame([alpha_per_second](Script& running) { running.game().sparkles.FadeIn(alpha_per_second); });
}

void ShowSparkles(Script& s) {
  // Drops the chore first, or a fade begun by FadeSparklesIn would go on after the sparkles are
  // fully shown.
  s.EveryFrame(nullptr);
  s.game().sparkles.BeginFadeIn();
  s.game().sparkles.EndFadeIn();
}

// Takes up phases 0, 1 and 2 of the calling sequence, which must send them all here and go on
// itself at kProppedUp.
Step PropUp(Script& s, const Clue& clue) {
  switch (s.phase()) {
    case 0:
      s.Narrate(clue.remark);
      return s.Wait(0.5f);
    case 1:
      s.Consume(clue.item);
      return s.Wait(0.2f);
    default:
      s.FadeIn(s.Image(clue.image), 1);
      // FadeIn changes the sprite alone; the flag has to be set separately.
      s.FlagImages({clue.image}, true);
      return s.WaitForFades().Then(kProppedUp);
  }
}

void LowerMusic(Script& s, float seconds) {
  const Sounds& sounds = s.game().sounds;
  sounds.mus->Fade(sounds.curmusic, sounds.musvol, 0, seconds, false);
}

void RaiseMusic(Script& s, float seconds) {
  const Sounds& sounds = s.game().sounds;
  sounds.mus->Fade(sounds.curmusic, 0, sounds.musvol, seconds, false);
}

Sprite MakeLetterMarker(Script& s) { return s.MakeSprite("game/CTC_letter", {190, 28}, {821, 550}); }

}  // namespace story

bool RunAction(GameController& gc) {
  // Built at the first call and then kept, so the script passed to Run stays valid throughout.
  static const std::map<int, story::Action> kActions = story::GatherActions();
  const auto found = kActions.find(gc.action);
  if (found == kActions.end()) return false;
  gc.script.Run(found->second.script);
  return true;
}

}  // namespace game
