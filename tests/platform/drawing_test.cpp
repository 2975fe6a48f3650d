// The software canvas, pixel by pixel, and against the GPU's.
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/drawing/gpu_canvas.h"
#include "platform/drawing/soft_canvas.h"
#include "platform/headless/headless_platform.h"
#include "support/app.h"
#include "support/pack.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

using engine::Affine;
using engine::Blend;
using engine::DrawList;
using engine::Pixel;
using engine::Quad;
using engine::TexturePtr;
using support::kBlack;
using support::kBlue;
using support::kRed;
using support::kWhite;

// Small generated textures and plain colours are put into draw lists of one fixed size, drawn by
// the software canvas and checked pixel by pixel. Lists measure y upwards from the bottom edge,
// while pictures store their top row first, so expected rows are counted from the other end. Tests
// of partial redrawing keep one canvas over several lists and compare it with a fresh canvas given
// the last list. The GPU is held to the software picture within a small tolerance.
constexpr int kSide = 96;

// The painter is asked row by row, and y 0 is the top row of the texture: pixel 9 of a texture 7
// wide is x 2, y 1.
TexturePtr Painted(int width, int height, const std::function<Pixel(int x, int y)>& paint) {
  auto texture = std::make_shared<engine::Texture>("test", width, height);
  const std::span<Pixel> pixels = texture->Edit();
  for (int i = 0; i < width * height; ++i) pixels[i] = paint(i % width, i / width);
  return texture;
}

DrawList NewList() {
  DrawList list;
  list.Reset({kSide, kSide});
  return list;
}

// The canvas is new, so there is no earlier picture to reuse and the whole list is drawn. That
// makes the result a reference for canvases that redraw partially.
Bitmap Drawn(const DrawList& list) {
  SoftCanvas canvas;
  canvas.Draw(list);
  return canvas.picture();
}

// Pixels are packed as 0xAARRGGBB. The stored alpha is dropped and 255 returned, so that results
// compare equal to opaque colours.
Pixel At(const Bitmap& picture, int x, int yFromTop) {
  const std::uint32_t pixel = picture.pixels.at(yFromTop * picture.width + x);
  return {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel), 255};
}

// A little of everything: stretching, shrinking, mirroring, turning, tints, clips and both blends.
DrawList Collage(float shift) {
  // The texture is made once, so lists from separate calls share it and differ only in what the
  // shift changes.
  static const TexturePtr kPattern = Painted(40, 40, [](int x, int y) {
    // Alpha climbs from 0 at the border to 255 five pixels inside, in steps of 51, so the edges
    // are translucent and the middle is opaque.
    return Pixel{std::uint8_t(x * 6), std::uint8_t(y * 6), std::uint8_t((x / 5 + y / 5) % 2 * 255),
                 std::uint8_t(std::min({x, y, 39 - x, 39 - y, 5}) * 51)};
  });
  DrawList list = NewList();
  list.Add(nullptr, Quad::Over({0, 0, kSide, 60}, {}, {0.2F, 0.4F, 0.6F, 1}));
  list.Add(kPattern, Quad::Over({-10.3F, 20.2F, 77, 91}));
  // This is the quad that moves with the shift. Turned by 30 degrees, its half width is 20 * (cos
  // 30 + sin 30), about 27, so at shift 0 it spans x from about 33 to 87.
  list.Add(kPattern,
           Quad::Over({-20, -20, 40, 40}, Affine::Placement({60 + shift, 50}, {1, 1}, 30), {1, 0.5F, 1, 0.7F}));
  // Going from a shift of 2.5 to 9 and back to 1 makes this quad vanish and return, so redrawing
  // also has to cope with lists of different lengths.
  if (shift < 5) list.Add(kPattern, Quad::Over({80, 80, 9, 9}));
  list.PushClip({10, 5, 50, 20});
  // The texture rectangle starts at 1 and has width -1, which mirrors the pattern left to right.
  list.Add(kPattern, Quad::Over({0, 0, 60, 40}, {}, {}, {1, 0, -1, 1}), Blend::Additive);
  list.PopClip();
  return list;
}

TEST(DrawingTest, APictureAtItsOwnSizeIsExactAndUprightInThePng) {
  const auto paint = [](int x, int y) { return Pixel{std::uint8_t(x * 30), std::uint8_t(y * 50), 7, 255}; };
  DrawList list = NewList();
  // The quad covers y 89 to 94 from the bottom, which is rows 2 to 6 from the top of the 96. That
  // is where the checks below look for it.
  list.Add(Painted(7, 5, paint), Quad::Over({3, kSide - 7, 7, 5}));
  const support::TempFolder folder;
  HeadlessPlatform(folder.path(), folder.path()).SavePicture(list, folder.path() / "shots/one.png");

  const TexturePtr shot = engine::Texture::Decode("shot", folder.Read("shots/one.png"));
  ASSERT_NE(shot, nullptr);
  // The loops also cover a margin around the 7 by 5 picture, so colour that leaks over an edge is
  // caught.
  for (int y = -2; y < 7; ++y) {
    for (int x = -3; x < 9; ++x) {
      EXPECT_EQ(shot->At(x + 3, y + 2), x >= 0 && x < 7 && y >= 0 && y < 5 ? paint(x, y) : kBlack) << x << " " << y;
    }
  }
}

TEST(DrawingTest, FilteringIsSmoothAndLeavesNoDarkFringe) {
  // Only the middle 2 by 2 pixels are white; the border is transparent black. If that black were
  // mixed in without regard to its alpha, the edge would darken.
  const TexturePtr dot = Painted(4, 4, [](int x, int y) { return x % 3 && y % 3 ? kWhite : Pixel{}; });
  for (const float degrees : {0.F, 25.F}) {
    DrawList list = NewList();
    list.Add(nullptr, Quad::Over({0, 0, kSide, kSide}, {}, {1, 0, 0, 1}));
    list.Add(dot, Quad::Over({-30, -30, 60, 60}, Affine::Placement({48, 48}, {1, 1}, degrees)));
    const Bitmap picture = Drawn(list);
    for (int x = 1; x < kSide; ++x) {
      // White and the red background both have full red, so any mixture of the two keeps it. A
      // lower value means that the transparent black has leaked in.
      EXPECT_GE(At(picture, x, 48).r, 254);
      // Four texels over 60 pixels make 15 pixels a texel, so green climbs by about 17 a pixel.
      // Unfiltered texels would jump by 255.
      EXPECT_NEAR(At(picture, x, 48).g, At(picture, x - 1, 48).g, 25);
    }
    EXPECT_EQ(At(picture, 48, 48), kWhite);
  }
}

TEST(DrawingTest, FineStripesShrinkToGrey) {
  DrawList list = NewList();
  // More than five texels fall on each pixel across, and the stripes repeat every four. Sampling a
  // few texels would give uneven bands, averaging gives about 128.
  list.Add(Painted(256, 256, [](int x, int) { return x % 4 < 2 ? kWhite : kBlack; }),
           Quad::Over({0, 0, 50, kSide / 2}));
  const Bitmap picture = Drawn(list);
  for (int x = 0; x < 50; ++x) EXPECT_NEAR(At(picture, x, 70).r, 128, 2);
}

TEST(DrawingTest, TranslucentNeighboursMeetWithoutASeam) {
  DrawList list = NewList();
  // The edge at 20.5 cuts through column 20. Were both neighbours blended there by half their
  // coverage, it would come to 0.25 + 0.75 * 0.25 = 0.44, or 112; blended twice in full, to 191.
  // The expected 128 needs exactly one of them.
  for (const float x : {0.F, 20.5F, 41.F, 61.5F})
    list.Add(nullptr, Quad::Over({x, 0, 20.5F, kSide}, {}, {1, 1, 1, 0.5F}));
  const Bitmap picture = Drawn(list);
  for (int x = 0; x < 82; ++x) EXPECT_NEAR(At(picture, x, 9).r, 128, 1) << x;
}

TEST(DrawingTest, OnlyWhatChangedIsDrawnAgain) {
  SoftCanvas canvas;
  canvas.Draw(Collage(0));
  // An equal list has nothing to redraw, so no boxes come back.
  EXPECT_TRUE(canvas.Draw(Collage(0)).empty());
  for (const float shift : {2.5F, 9.F, 1.F}) {
    EXPECT_FALSE(canvas.Draw(Collage(shift)).empty());
    EXPECT_TRUE(canvas.picture().pixels == Drawn(Collage(shift)).pixels) << shift;
  }
  // From shift 1 to 2 only the turned quad moves, and its left edge is near 34. One box right of
  // 20 shows that the unchanged left part was left alone.
  EXPECT_THAT(canvas.Draw(Collage(2)), testing::ElementsAre(testing::Field(&PixelBox::left, testing::Gt(20))));

  const TexturePtr texture = Painted(1, 1, [](int, int) { return kRed; });
  for (const Pixel color : {kRed, kBlue}) {
    // The texture object and the quad stay the same and only the content changes, so comparing the
    // lists' geometry would not be enough to notice it.
    texture->Edit()[0] = color;
    DrawList list = NewList();
    list.Add(texture, Quad::Over({0, 0, kSide, kSide}));
    canvas.Draw(list);
    EXPECT_EQ(At(canvas.picture(), 5, 5), color);
  }
}

TEST(DrawingTest, ChangesFarApartAreDrawnApart) {
  const auto corners = [](float red) {
    DrawList list = NewList();
    for (const float at : {0.F, 80.F}) list.Add(nullptr, Quad::Over({at, at, 9, 9}, {}, {red, 0, 0, 1}));
    return list;
  };
  SoftCanvas canvas;
  canvas.Draw(corners(0.5F));
  // One box around both corners would span 89 by 89 pixels for two squares of 9 by 9.
  EXPECT_THAT(canvas.Draw(corners(1)), testing::SizeIs(2));
  EXPECT_TRUE(canvas.picture().pixels == Drawn(corners(1)).pixels);
}

TEST(DrawingTest, AQuadJoinsAnEarlierCallUnlessItWouldGetBehindSomething) {
  const TexturePtr red = Painted(1, 1, [](int, int) { return kRed; });
  const TexturePtr blue = Painted(1, 1, [](int, int) { return kBlue; });
  DrawList list = NewList();
  // The red quad at 20 to 40 does not touch the blue one at 5 to 15, so it can join the first red
  // batch although blue came in between. Six quads thus make two batches.
  for (const float x : {0.F, 20.F, 40.F}) {
    list.Add(red, Quad::Over({x, 0, 20, kSide}));
    list.Add(blue, Quad::Over({x + 5, 0, 10, kSide}));
  }
  EXPECT_THAT(list.batches(), testing::SizeIs(2));
  // This one lies over the blue quad at 5 to 15. In the first red batch it would end up behind it,
  // so it needs a third.
  list.Add(red, Quad::Over({10, 0, 5, kSide}));
  EXPECT_THAT(list.batches(), testing::SizeIs(3));
  const Bitmap picture = Drawn(list);
  for (const int x : {2, 12, 22, 42}) EXPECT_EQ(At(picture, x, 9), kRed) << x;
  for (const int x : {7, 27, 47}) EXPECT_EQ(At(picture, x, 9), kBlue) << x;
}

TEST(DrawingTest, ABitmapHasItsAlphaMultipliedInAndHalvesToItsLastOddPixel) {
  const TexturePtr texture = Painted(11, 3, [](int x, int y) {
    return x == 10 && y == 2 ? kBlue : Pixel{200, 100, std::uint8_t(x * 8), 128};
  });
  // With alpha 128, the third pixel's 200, 100 and 16 become 100, 50 and 8, which are the bytes
  // 64, 32 and 08.
  EXPECT_EQ(MakeBitmap(*texture, 0).pixels[2], 0x80643208);
  const Bitmap half = MakeBitmap(*texture, 1);
  ASSERT_EQ(std::pair(half.width, half.height), std::pair(6, 2));
  // Columns 2 and 3 have blue 16 and 24; their mean of 20, times 128 / 255, is 10, or 0a.
  EXPECT_EQ(half.pixels[1], 0x8064320a);
  // Halving 11 by 3 rounds up to 6 by 2. The last pixel has a single source pixel, the blue one,
  // and must not be mixed with anything beyond the edge.
  EXPECT_EQ(half.pixels.back(), 0xff0000ff);
}

TEST(DrawingTest, AJpegIsDrawnAtAnySizeAndADamagedOneIsBlamedOnce) {
  support::App app;
  const std::filesystem::path sound = app.dataFolder() / "sound.jpg", damaged = app.dataFolder() / "damaged.jpg";
  DrawList list = NewList();
  list.Add(nullptr, Quad::Over({kSide / 2, 0, kSide / 2, kSide}, {}, {1, 0, 0, 1}));
  for (const auto& file : {sound, damaged}) app.platform().SavePicture(list, file);
  // The texture is opened while its file is whole and the file is cut afterwards, so the damage
  // comes to light during drawing.
  const TexturePtr lost = engine::Texture::FromFile(damaged);
  std::filesystem::resize_file(damaged, 9);

  SoftCanvas canvas;
  for (const int side : {kSide, kSide / 2, kSide / 4}) {
    list = NewList();
    list.Add(engine::Texture::FromFile(sound), Quad::Over(engine::Rect(0, kSide - side, side, side)));
    list.Add(lost, Quad::Over({0, 0, kSide, kSide}));
    canvas.Draw(list);
    // The samples lie a quarter of the side away from the border between black and red, and the
    // limits leave room for lossy compression. The damaged picture, drawn on top over the whole
    // canvas, must not hide them.
    EXPECT_LT(At(canvas.picture(), side / 4, 5).r, 9) << side;
    EXPECT_GT(At(canvas.picture(), side * 3 / 4, 5).r, 245) << side;
  }
  // The damaged texture was in three drawn lists, yet it is reported once.
  EXPECT_THAT(app.Errors(), testing::ElementsAre(testing::HasSubstr("damaged.jpg")));
}

TEST(DrawingTest, TheGpuDrawsTheSamePicture) {
#ifdef __SANITIZE_ADDRESS__
  const __lsan::ScopedDisabler driver_leaks;  // the OpenGL driver is unloaded without freeing what it took
#endif
  // The pointer serves as a guard: it is non-null only if video started, and then its deleter
  // shuts video down. Declared first, it is destroyed last, after the renderer and the window.
  const std::unique_ptr<const char, void (*)(const char*)> video(SDL_VideoInit("offscreen") == 0 ? "" : nullptr,
                                                                 [](const char*) { SDL_VideoQuit(); });
  const SdlPtr<SDL_Window> window(video ? SDL_CreateWindow("", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL) : nullptr);
  const SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer) GTEST_SKIP() << "This machine has no OpenGL: " << SDL_GetError();
  ASSERT_TRUE(GpuCanvas::Suits(renderer.get()));

  const Bitmap expected = Drawn(Collage(0));
  // The copy provides a buffer of the right size; its pixels are overwritten by the read below,
  // whose format has the same layout as a bitmap.
  Bitmap seen = expected;
  GpuCanvas canvas(renderer.get());
  canvas.Draw(Collage(0));
  ASSERT_EQ(SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, seen.pixels.data(), kSide * 4), 0);
  for (int i = 0; i < kSide * kSide; ++i) {
    const Pixel a = At(seen, i % kSide, i / kSide);
    const Pixel b = At(expected, i % kSide, i / kSide);
    // Each channel may differ by 6, since the GPU filters and rounds in its own way. The assertion
    // stops at the first bad pixel instead of reporting up to 9216 of them.
    ASSERT_LE(std::max({abs(a.r - b.r), abs(a.g - b.g), abs(a.b - b.b)}), 6) << i % kSide << " " << i / kSide;
  }
}

}  // namespace
}  // namespace platform
