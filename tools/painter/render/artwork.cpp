// Renders pictures and clips.
#include "painter/render/artwork.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "painter/pack.h"
#include "painter/render/encode.h"

namespace painter {
namespace {

// Turns planned SVG into pixels, encoded files and cache-style keys. A picture draws its frames
// one by one and lays them out as a sheet; a clip hands frames to the encoder through
// ClipRenderer, which keeps prepared still layers per shot, moves the camera and blends
// neighbouring shots. Lit artwork is drawn with a margin around its box, and then Finish applies
// the light.
std::string Describe(const Box& box) { return fmt::format("{} {} {} {}", box.x, box.y, box.w, box.h); }

Image Blank(const Box& box, double scale, bool opaque) {
  Image image(box, scale);
  if (opaque) std::ranges::fill(image.pixels, 0xff000000);
  return image;
}

Box DrawnBox(const Box& box, const std::string& light) { return light.empty() ? box : box.Grown(Finish::kMargin); }

// A finished picture's mottling costs a PNG four times what it costs a WebP, and hides what the WebP loses.
std::string_view StillExtension(bool opaque, bool finished) { return opaque ? "jpg" : finished ? "webp" : "png"; }

std::string EncodeStill(const Image& image, std::string_view extension) {
  return extension == "jpg" ? EncodeJpeg(image) : extension == "webp" ? EncodeWebp(image) : EncodePng(image);
}

}  // namespace

Image Picture::RenderFrame(int frame, double at_scale) const {
  const Box drawn = DrawnBox(box, light);
  Image image = Blank(drawn, at_scale, opaque);
  image.DrawSvg(frames[frame], drawn);
  // The cover works as an eraser: DEST_OUT removes the image in proportion to the cover's alpha,
  // and the cover's colours do not matter. It comes before the finish, so the light falls on what
  // is left.
  if (!cover.empty()) {
    Image front(drawn, at_scale);
    front.DrawSvg(cover, drawn);
    image.Draw(front, {0, 0, drawn.w * at_scale, drawn.h * at_scale}, 1, CAIRO_OPERATOR_DEST_OUT);
  }
  // Grain would double the size of an overlay, so only backgrounds have it.
  return light.empty() ? image : Finish(light, box, at_scale, opaque).Apply(image);
}

Image Picture::Render() const {
  // Rounds up, so 8 frames in 5 columns take 2 rows.
  const int count = static_cast<int>(frames.size()), rows = (count + columns - 1) / columns;
  if (count == 1) return RenderFrame(0, scale);
  Image sheet({0, 0, box.w * columns, box.h * rows}, scale);
  for (int frame = 0; frame < count; ++frame) {
    const int column = frame % columns, row = frame / columns;
    sheet.Draw(RenderFrame(frame, scale), column * box.w * scale, row * box.h * scale);
  }
  return sheet;
}

std::string Picture::Key() const {
  // Holds each input that changes the pixels, and a hash for the renderer itself. A new field that
  // affects rendering must be added here, or changed artwork would keep its old key.
  return Digest(fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", PAINTER_RENDER_HASH, Describe(box), scale, columns, opaque,
                            light, cover, fmt::join(frames, "|")));
}

std::string_view Picture::Extension() const { return StillExtension(opaque, !light.empty() && scale > 1); }

std::string Picture::Encode() const { return EncodeStill(Render(), Extension()); }

std::string Clip::Encode() const {
  ClipRenderer renderer(*this);
  return EncodeWebm(frames, fps, !opaque, [&](int frame) { return renderer.Render(frame); });
}

std::string_view Clip::FirstFrameExtension() const { return StillExtension(opaque, !shots.front().light.empty()); }

std::string Clip::EncodeFirstFrame() const { return EncodeStill(ClipRenderer(*this).Render(0), FirstFrameExtension()); }

std::string Clip::Key() const {
  std::string text = fmt::format("{}|{}|{}|{}|{}|{}", PAINTER_RENDER_HASH, Describe(box), scale, fps, frames, opaque);
  for (const Shot& shot : shots) {
    text += fmt::format("|{} {} {} {} {} {}", shot.first, shot.frames, shot.dissolve, Describe(shot.from),
                        Describe(shot.to), shot.light);
    for (const auto& layer : shot.layers) text += fmt::format("[{}]", fmt::join(layer, "|"));
  }
  return Digest(text);
}

void ClipRenderer::Prepare(const Shot& shot, Stage& stage) const {
  // A camera that closes in by more than 1.2 gets its layers drawn at 1.5 times the resolution, so
  // that enlarging them loses less detail. In a box 600 wide, that means a view narrower than 500.
  const bool zooms = std::min(shot.from.w, shot.to.w) < clip_.box.w / 1.2;
  stage = {.shot = &shot, .scale = clip_.scale * (zooms ? 1.5 : 1)};
  const Box drawn = DrawnBox(clip_.box, shot.light);
  for (const auto& layer : shot.layers) {
    Image& still = stage.stills.emplace_back();
    // Moving layers keep an empty image, so that stills and shot.layers share their indexes.
    if (layer.size() > 1) continue;
    still = Image(drawn, stage.scale);
    still.DrawSvg(layer.front(), drawn);
  }
  if (!shot.light.empty()) stage.finish.emplace(shot.light, clip_.box, stage.scale, false);
}

Image ClipRenderer::RenderShot(size_t index, int frame) {
  const Shot& shot = clip_.shots[index];
  // With two or more stages, neighbouring shots use different ones, so a dissolve does not prepare
  // both shots anew for each frame.
  Stage& stage = stages_[index % stages_.size()];
  if (stage.shot != &shot) Prepare(shot, stage);
  const Box drawn = DrawnBox(clip_.box, shot.light);
  Image image = Blank(drawn, stage.scale, clip_.opaque);
  for (size_t layer = 0; layer < shot.layers.size(); ++layer) {
    if (shot.layers[layer].size() == 1) {
      image.Draw(stage.stills[layer]);
    } else {
      // During a dissolve the outgoing shot is asked for frames past its end, and its moving
      // layers then hold their last one.
      image.DrawSvg(shot.layers[layer][std::min(frame, shot.frames - 1)], drawn);
    }
  }
  if (stage.finish) image = stage.finish->Apply(image);

  const double progress = std::min(1.0, static_cast<double>(frame) / shot.frames);
  const Box view{std::lerp(shot.from.x, shot.to.x, progress), std::lerp(shot.from.y, shot.to.y, progress),
                 std::lerp(shot.from.w, shot.to.w, progress)};
  Image seen = Blank(clip_.box, clip_.scale, clip_.opaque);
  // Only the view's width sets the zoom. With a box of 0 0 800 600, a scale of 1 and a view at x
  // 200 of width 400, the zoom is 2: the image is drawn 1600 wide from x -400, so units 200 to 600
  // fill the frame.
  const double zoom = clip_.box.w / view.w, pixel = zoom * clip_.scale;
  seen.Draw(image,
            {(clip_.box.x - view.x) * pixel, (clip_.box.y - view.y) * pixel, seen.width * zoom, seen.height * zoom});
  return seen;
}

Image ClipRenderer::Render(int frame) {
  size_t index = 0;
  while (index + 1 < clip_.shots.size() && clip_.shots[index + 1].first <= frame) ++index;
  const Shot& shot = clip_.shots[index];
  const int age = frame - shot.first;
  Image image = RenderShot(index, age);
  if (index == 0 || age >= shot.dissolve) return image;
  Image before = RenderShot(index - 1, frame - clip_.shots[index - 1].first);
  // The weight never reaches 0 or 1 within the dissolve: over 9 frames it runs from 0.1 to 0.9,
  // and the next frame shows the new shot alone.
  before.Draw(image, {0, 0, static_cast<double>(image.width), static_cast<double>(image.height)},
              (age + 1.0) / (shot.dissolve + 1));
  return before;
}

}  // namespace painter
