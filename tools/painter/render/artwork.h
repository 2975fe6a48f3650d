// Pictures and clips, fully expanded to SVG: all that rendering needs, and so all that the cache key covers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "painter/render/finish.h"
#include "painter/render/image.h"

namespace painter {

// A picture, or a sheet of frames in rows.
struct Picture {
  Box box;
  double scale = 2;
  std::vector<std::string> frames;
  int columns = 1;
  std::string light;  // empty: no finish
  std::string cover;  // what stands in front and is cut out of the picture
  bool opaque = false;

  Image RenderFrame(int frame, double at_scale) const;
  Image Render() const;
  std::string Key() const;
  // "jpg" when it is opaque, "webp" when it has the finish and double resolution, else "png".
  std::string_view Extension() const;
  std::string Encode() const;
};

// A stretch of a clip seen through one camera.
struct Shot {
  int first = 0, frames = 0;
  int dissolve = 0;                              // frames over which it covers the shot before
  Box from, to;                                  // what the camera sees
  std::vector<std::vector<std::string>> layers;  // each one SVG if still, else one for every frame
  std::string light;
};

struct Clip {
  Box box;
  double scale = 1;
  int fps = 12, frames = 0;
  bool opaque = false;
  std::vector<Shot> shots;

  std::string Key() const;
  std::string Encode() const;
  std::string_view FirstFrameExtension() const;
  std::string EncodeFirstFrame() const;
};

// Renders a clip's frames, drawing its still layers only once.
class ClipRenderer {
 public:
  explicit ClipRenderer(const Clip& clip) : clip_(clip) {}

  Image Render(int frame);

 private:
  struct Stage {
    const Shot* shot = nullptr;
    double scale = 1;
    std::vector<Image> stills;
    std::optional<Finish> finish;
  };

  void Prepare(const Shot& shot, Stage& stage) const;
  Image RenderShot(size_t index, int frame);

  const Clip& clip_;
  std::array<Stage, 2> stages_;  // two shots are seen at once during a dissolve
};

}  // namespace painter
