// The stretches of the story, each a file of scripts, and the few phrases that several of them share.
//
// A script that an item starts has that item's number, and one entry phase for each of the item's uses. Details, images
// and lines go by number; docs/story.md tells what each shows.
#pragma once

#include <vector>

#include "game/game_controller.h"
#include "game/scripts/script.h"

namespace game::story {

struct Action {
  int number;
  Step (*script)(Script&);
};

using Stretch = std::vector<Action>;

// Chapter one.
Stretch Hotel();
Stretch OldTown();
Stretch Fair();
Stretch LumleyHouse();
Stretch Park();
// Chapter two.
Stretch Factory();
Stretch Pit();
Stretch NewTown();
Stretch QuillsHouse();
Stretch FarPlaces();
Stretch Library();
Stretch Zoo();
Stretch Theatre();
// Throughout.
Stretch Conversations();
Stretch Ombrel();

// Where the clips of the characters lie who appear in several stretches.
inline constexpr Vec2 kClerk{251, 0};
inline constexpr Vec2 kLocksmith{86, 34};
inline constexpr Vec2 kWilf{256, 88};
inline constexpr Vec2 kZookeeper{534, 72};

// The tutorial's messages that end when the player does as they say.
void EndTalkingLesson(Script& s);
void EndMinigameLesson(Script& s);
// Moves the tutorial, if it is on, to that step and shows the step's message.
void Teach(Script& s, int step);

// The sparkles over a hidden-object scene's entry grow from nothing, until the script ends or calls ShowSparkles.
void FadeSparklesIn(Script& s, float alpha_per_second);
void ShowSparkles(Script& s);

// A clue that Nell takes out of her bag unasked, and stands beside a puzzle.
struct Clue {
  int item;
  int image;
  int remark;
};
// Takes the phases before kProppedUp.
Step PropUp(Script& s, const Clue& clue);
inline constexpr int kProppedUp = 3;

// The music alone falls silent, playing on, and comes back.
void LowerMusic(Script& s, float seconds);
void RaiseMusic(Script& s, float seconds);

// "Click to continue", under a sheet of paper.
Sprite MakeLetterMarker(Script& s);

}  // namespace game::story
