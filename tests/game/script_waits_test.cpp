// The waits of the scripts' vocabulary: how long they last, and that none lasts for ever.
#include <functional>

#include <gmock/gmock.h>

#include "harness/game.h"

namespace game {
namespace {

// The frames from the step to the one after it, or 600 if that never comes.
int FramesWaited(harness::Game& game, const std::function<Step(Script&)>& step) {
  game.gc().phase = 0;
  bool over = false;
  int frames = 0;
  for (; frames < 600; ++frames, game.Step()) {
    game.gc().script.Run([&](Script& s) {
      over = s.phase() == 1;
      return over ? s.Finish() : step(s);
    });
    if (over) break;
  }
  return frames;
}

TEST(ScriptWaits, ATimerCountsFromTheFrameAfterItsStep) {
  harness::Game game;
  EXPECT_EQ(FramesWaited(game, [](Script& s) { return s.Wait(0.49f); }), 30);
  EXPECT_EQ(FramesWaited(game, [](Script& s) { return s.Wait(0); }), 1);
}

TEST(ScriptWaits, WhatThePackLacksIsNotWaitedFor) {
  harness::Game game({.arrange = [](Progress& p) { p.curloc = Place::HotelLobby; }});
  // One clip does not exist at all; the other belongs to another location.
  for (const char* clip : {"no_such_clip", "lv037"}) {
    game.ClearLog();
    const auto play = [clip](Script& s) {
      s.PlayVideo(clip);
      return s.WaitForVideo();
    };
    EXPECT_LE(FramesWaited(game, play), 3) << clip;
    EXPECT_FALSE(game.gc().script.video());
    EXPECT_THAT(game.Errors(), testing::SizeIs(1));
  }
  const auto fade = [](Script& s) {
    const Sprite missing = s.MakeSprite("game/no_such_picture", {64, 64});
    s.FadeIn(missing, 5);
    return s.WaitForFade(missing);
  };
  EXPECT_EQ(FramesWaited(game, fade), 1);
}

}  // namespace
}  // namespace game
