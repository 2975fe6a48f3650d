// The tutorial's messages.
#pragma once

namespace game {

// Lesson n is the text "tmsg<n>". `curtutmsg` is the one on show, and `tutphase` the one that the tutorial has reached.
enum Lesson : int {
  kLessonWalk,
  kLessonBell,
  kLessonInventory,
  kLessonOfferCard,
  kLessonTake,
  kLessonEnterScene,
  kLessonFindObjects,
  kLessonHintButton,
  kLessonTalk,
  kLessonMinigame,  // the tutorial ends with this one
  kLessonRiddles,
  kLessons,
};

}  // namespace game
