// Sprites as they are drawn and animated, and the albums that hold them.
#include "media/fixture.h"
#include "media/instantiator.h"

namespace media {
namespace {

using support::kBlack;
using support::kBlue;
using support::kGreen;
using support::kRed;
using testing::ElementsAre;

using SpriteTest = MediaFixture;

TEST_F(SpriteTest, DrawsAndHitsTheSameFrameAtEitherResolution) {
  for (const int density : {1, 2}) {
    // Of 4 x 2 frames, number 5 is red above and clear below.
    pack.AddPng(density == 1 ? "gfx/plain" : "gfx/fine.hd", 256 * density, 128 * density, [&](int x, int y) {
      // Dividing by the density paints the same picture into both files. With cells of 64, frame 5
      // is column 1 of row 1, so x and y both run from 64 to 127, and red ends at y = 96.
      if (x / density / 64 != 1 || y / density < 64) return kBlue;
      return y / density < 96 ? kRed : engine::Pixel{};
    });
  }
  Start();
  for (const char* texture : {"plain", "fine"}) {
    SCOPED_TRACE(texture);
    const Sprite sprite = Make(texture, 64, 64, 5);
    sprite->SetPos(100, 200);
    EXPECT_EQ(sprite->m_SpritesPerRow, 4);
    // The sprite covers 100 to 164 across and 200 to 264 down, red as far as 232. So x = 163.5 is
    // still inside and 166 is not, while y = 250 falls into the clear half.
    EXPECT_EQ(Seen(100.5f, 200.5f), kRed);
    EXPECT_EQ(Seen(163.5f, 220), kRed);
    EXPECT_EQ(Seen(130, 250), kBlack);
    EXPECT_EQ(Seen(166, 220), kBlack);
    EXPECT_EQ(sprite->TexelAlpha({0, 0}), 1);
    // Hits are asked for in units of the sprite at both densities: row 31 is the last red one and
    // row 32 the first clear one.
    EXPECT_EQ(sprite->TexelAlpha({10, 31}), 1);
    EXPECT_EQ(sprite->TexelAlpha({10, 32}), 0);
    // Both sprites use the same spot, so the first has to go before the second is looked at.
    SM::DestroySprite(sprite);
  }
}

TEST_F(SpriteTest, ThePivotLandsOnThePointAsItIsScaled) {
  Start();
  const Sprite sprite = SM::CreateSprite({"Sprite"}, "white", 64, 32, 0, album, Pivot::Center);
  sprite->SetScale(2);
  sprite->SetPosPivot(300, 200);
  // Scaled by 2 the sprite measures 128 x 64. Its centre is to be at (300, 200), so the corner
  // lies half of that further up and left: 300 - 64 = 236 and 200 - 32 = 168.
  EXPECT_EQ(sprite->object().localPosition(), engine::Vec3(236, 168, 0));
  EXPECT_EQ(sprite->object().localScale(), engine::Vec3(128, 64, 1));
  EXPECT_EQ(sprite->object().parent(), Instantiator::InstantiateParent().get());
}

TEST_F(SpriteTest, FramesShareTheTimeUpwardsAndSkipTheFirstDownwards) {
  Start();
  app->platform().frameSeconds = 0.125f;
  const Sprite sprite = Make();
  // Notes the frame before each step and ends when the animation does, so it must not be used with
  // an end rule that runs on.
  const auto frames = [&] {
    std::vector<int> seen;
    for (; sprite->m_Animating; app->Step()) seen.push_back(sprite->m_Index);
    return seen;
  };
  sprite->Animate(0, 3, 1);
  // One second is eight steps, two for each of the four frames.
  EXPECT_THAT(frames(), ElementsAre(0, 0, 1, 1, 2, 2, 3, 3));
  sprite->Animate(3, 0, 0.75f);
  // Six steps downwards. The starting frame counts only at time zero, and the time is shared by
  // the other three at 0.25 s each: 2 from the first step, 1 from the third, 0 from the fifth.
  EXPECT_THAT(frames(), ElementsAre(3, 2, 2, 1, 1, 0));
}

// Each kind of animation runs from 0.25 to 0.75 (frames: 1 to 3) for 1 s and is looked at after 2.25 s.
TEST_F(SpriteTest, EveryEndRuleOfEveryKind) {
  struct Outcome {
    float value;
    bool running = false;
    bool enabled = true;
  };
  struct Row {
    SAEB saeb;
    Outcome frames, move, scale, fade, rotation;
  };
  // At 2.25 s a repeating animation is a quarter into its third pass: 0.25 + 0.25 * 0.5 = 0.375.
  // That pass runs upwards for a ping-pong too, so both rules share the value.
  constexpr Outcome kEnd{0.75f}, kStart{0.25f}, kOff{0.75f, false, false}, kOnItsWay{0.375f, true};
  // The kinds do not treat a rule alike, and the table holds them to that. SAEB_PINGPONG, for
  // instance, keeps move, scale and fade going but ends frames and rotation like a plain stop.
  // Under SAEB_INF only the rotation runs on, to 0.25 + 2.25 * 0.5 = 1.375.
  const Row rows[] = {
      {SAEB_STOP, {3}, kEnd, kEnd, kEnd, kEnd},
      {SAEB_RESET, {1}, kStart, kStart, {1}, {0}},
      {SAEB_DISABLE, {3, false, false}, kOff, kOff, {1, false, false}, kOff},
      {SAEB_LOOP, {1, true}, kOnItsWay, kOnItsWay, kOnItsWay, kEnd},
      {SAEB_PINGPONG, {3}, kOnItsWay, kOnItsWay, kOnItsWay, kEnd},
      {SAEB_PINGPONG1, {1, false, false}, kEnd, kStart, {1, false, false}, kStart},
      {SAEB_PINGPONG1STAY, {3}, kEnd, kEnd, kStart, kEnd},
      {SAEB_PINGPONGRND, {3}, kEnd, kEnd, kEnd, kEnd},
      {SAEB_INF, {3}, kEnd, kEnd, kEnd, {1.375f, true}},
      {SAEB_PAUSE, {3}, kEnd, kEnd, kEnd, kEnd},
  };
  Start();
  app->platform().frameSeconds = 0.125f;
  for (const Row& row : rows) {
    // One sprite for each kind, because some rules disable the sprite and would disturb the other
    // results.
    const Sprite frames = Make(), move = Make(), scale = Make(), fade = Make(), rotation = Make();
    frames->Animate(1, 3, 1, row.saeb);
    move->Move({0.25f, 0}, {0.75f, 0}, 1, row.saeb);
    scale->Scale(0.25f, 0.75f, 1, row.saeb);
    fade->Fade(0.25f, 0.75f, 1, row.saeb);
    rotation->Rotate(0.25f, 0.75f, 1, row.saeb);
    // 18 steps of 0.125 s make the 2.25 s. These numbers are exact in binary, which is what allows
    // the values to be compared with EXPECT_EQ.
    app->Step(18);
    const auto expect = [&](const char* kind, Sprite sprite, float value, bool running, Outcome wanted) {
      SCOPED_TRACE(testing::Message() << kind << " with end rule " << row.saeb);
      EXPECT_EQ(value, wanted.value);
      EXPECT_EQ(running, wanted.running);
      EXPECT_EQ(sprite->isEnabled(), wanted.enabled);
    };
    expect("frames", frames, static_cast<float>(frames->m_Index), frames->m_Animating, row.frames);
    expect("move", move, move->m_Pos.x, move->m_Moving, row.move);
    expect("scale", scale, scale->m_Scale.x, scale->m_Scaling, row.scale);
    expect("fade", fade, fade->GetAlpha(), fade->m_Fading, row.fade);
    expect("rotation", rotation, rotation->m_Rotation, rotation->m_Rotating, row.rotation);
  }
}

TEST_F(SpriteTest, APermanentlyHiddenSpriteOnlyKeepsCount) {
  Start();
  const Sprite sprite = Make();
  sprite->HidePermanently();
  // Disable and Toggle still change the state underneath, off and on again, while nothing is
  // drawn. Lifting the hiding then shows the sprite in the state it has reached.
  sprite->Disable();
  sprite->Toggle();
  EXPECT_TRUE(sprite->isEnabled());
  EXPECT_EQ(Seen(10, 10), kBlack);
  sprite->UnhidePermanently();
  EXPECT_EQ(Seen(10, 10), support::kWhite);
}

TEST_F(SpriteTest, AMissingOrDestroyedSpriteIgnoresEverything) {
  Start();
  const Sprite destroyed = Make();
  SM::DestroySprite(destroyed);
  // Two ways to an empty handle: a texture that does not exist and a sprite already destroyed.
  // Calls through either must do nothing and log nothing, so callers need no check of their own.
  for (const Sprite& sprite : {Make("absent"), destroyed}) {
    EXPECT_FALSE(sprite);
    sprite->Enable();
    sprite->Fade(0, 1, 1);
    sprite->Move({0, 0}, {5, 5}, 1);
    sprite->Animate(0, 3, 1);
    sprite->SetName("ghost");
    sprite->Play();
    sprite->StopVideo();
    album->BringToFront(sprite);
    SM::DestroySprite(sprite);
    EXPECT_FALSE(sprite->isEnabled() || sprite->m_Fading || sprite->m_Moving || sprite->m_Animating);
    EXPECT_FALSE(sprite->isPlaying());
  }
  EXPECT_THAT(app->Errors(), testing::IsEmpty());
}

TEST_F(SpriteTest, AlbumsStackByPriorityAndPlace) {
  Start();
  const Sprite first = Make(), second = Make(), third = Make();
  first->SetColor({1, 0, 0, 1});
  second->SetColor({0, 1, 0, 1});
  third->SetColor({0, 0, 1, 1});
  // Made last and at the same spot, but in an album of lower priority. Blue is still seen on top,
  // so the album counts before the order of creation.
  SM::CreateSprite({"Sprite"}, "white", 64, 64, 0, SM::CreateAlbum(2));
  const auto orders = [&] { return std::vector{first->drawOrder(), second->drawOrder(), third->drawOrder()}; };
  EXPECT_EQ(Seen(10, 10), kBlue);
  album->SendToBack(third);
  // The third sprite takes 2300 and the other two move up, keeping their order, which leaves the
  // green one on top.
  EXPECT_THAT(orders(), ElementsAre(2301, 2302, 2300));
  EXPECT_EQ(Seen(10, 10), kGreen);
  album->BringToFront(first);
  EXPECT_THAT(orders(), ElementsAre(2302, 2301, 2300));
  SM::DestroySprite(third);
  // With two sprites left, the next gets 2302 and not 2303, so the numbers do not grow as sprites
  // come and go.
  EXPECT_EQ(Make()->drawOrder(), 2302);
}

TEST_F(SpriteTest, AlbumsRestoreWaitAndClear) {
  Start();
  const Sprite shown = Make(), hidden = Make();
  hidden->Disable();
  // The album remembers which sprites were on: TempEnable brings back only the one that was shown
  // and leaves the other off.
  album->TempDisable();
  EXPECT_FALSE(shown->isEnabled());
  album->TempEnable();
  EXPECT_TRUE(shown->isEnabled());
  EXPECT_FALSE(hidden->isEnabled());

  hidden->Fade(0, 1, 0.1f);
  EXPECT_TRUE(album->HasFadingSprites());
  EXPECT_FALSE(album->HasMovingSprites());
  app->Run(0.2);
  EXPECT_FALSE(album->HasFadingSprites());

  const AlbumHandle cursors = SM::CreateAlbum(20);
  cursors->dontdestroy = true;
  const Sprite cursor = SM::CreateSprite({"Sprite"}, "white", 64, 64, 0, cursors);
  SM::ClearAlbums();
  // Clearing empties the album without invalidating its handle, and passes over the one marked
  // dontdestroy. Loading another scene ends both all the same.
  EXPECT_TRUE(cursor && album && !shown);
  app->Load("Empty");
  EXPECT_FALSE(cursor || cursors || album);
  EXPECT_THAT(app->Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace media
