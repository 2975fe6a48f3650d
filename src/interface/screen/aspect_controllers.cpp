// Fitting the camera and the interface's panels to the screen.
#include "interface/screen/aspect_controllers.h"

#include <algorithm>
#include <utility>

#include "bridge/global.h"
#include "engine/binder.h"
#include "engine/camera.h"
#include "engine/required.h"
#include "engine/screen.h"
#include "engine/ui/ui_rect.h"

namespace interface {
namespace {

using bridge::Global;
using engine::Screen;
using engine::UiRect;

float AspectOf(Vec2 size) { return size.x / size.y; }

}  // namespace

void CameraAspectController::Bind(Binder& bind) {
  bind.Field("aspectThreshold", aspectThreshold);
  bind.Field("minAspect", minAspect);
}

void CameraAspectController::Update() {
  // On a mobile device the aspect equals the threshold, so the height comes out as 1 and the
  // camera fills the screen.
  const float aspect = Global::IsMobileDevice() ? aspectThreshold : AspectOf(Screen::Size());
  if (std::exchange(prevAspect, aspect) == aspect) return;
  // With a threshold of 16:9, a 4:3 screen gives 0.75: the picture takes the upper three quarters
  // and the strip below is left free. Under minAspect the height shrinks no further.
  const float height = std::min(std::max(aspect, minAspect) / aspectThreshold, 1.F);
  Required<engine::Camera>(object()).viewport = {0, 1 - height, 1, height};
}

void CanvasAspectController::Bind(Binder& bind) { bind.Field("minAspect", minAspect); }

void CanvasAspectController::Update() {
  const float aspect = AspectOf(Screen::Size());
  if (std::exchange(prevAspect, aspect) == aspect) return;
  UiRect& rect = UiRect::Of(object());
  const bool narrow = aspect < minAspect;
  rect.SetAnchors({narrow ? 0.5F : 0, rect.anchorMin().y}, {narrow ? 0.5F : 1, rect.anchorMax().y});
  rect.SetAnchoredPosition({0, 0});
  // A narrow canvas is laid out at minAspect and then squeezed sideways. For minAspect 1.5 and a
  // parent of 1200 by 1000, the width is 1500 and the scale 0.8, which fills the 1200 again.
  rect.SetSizeDelta({narrow ? rect.parent()->size().y * minAspect : 0, 0});
  object().SetLocalScale({narrow ? aspect / minAspect : 1, 1, 1});
}

void BottomUIAspectController::Bind(Binder& bind) {
  bind.Field("aspectThreshold", aspectThreshold);
  bind.Field("height", height);
  bind.Field("growthFactor", growthFactor);
  bind.Field("mobileHeight", mobileHeight);
  bind.Field("hogPanel", hogPanel);
}

void BottomUIAspectController::Update() {
  UiRect& rect = UiRect::Of(object());
  float wanted = height;
  if (Global::IsMobileDevice()) {
    // Checked in each frame, since the panel can appear or vanish without any change of aspect.
    if (!hogPanel || !hogPanel->activeInHierarchy()) wanted = mobileHeight;
  } else {
    const float aspect = AspectOf(rect.parent()->size());
    if (std::exchange(prevAspect, aspect) == aspect) return;
    // With a threshold of 1.6, an aspect of 1.28 and a growthFactor of 2, the height grows by
    // (1.25 - 1) * 2 + 1 = 1.5 times.
    if (aspect < aspectThreshold) wanted *= (aspectThreshold / aspect - 1) * growthFactor + 1;
  }
  if (rect.sizeDelta().y != wanted) rect.SetSizeDelta({rect.sizeDelta().x, wanted});
}

void SafeAreaController::Update() {
  const engine::Rect safe = Global::GetScreenSafeArea();
  const Vec2 screen = Screen::Size();
  if (safe == prevSafeArea) return;
  prevSafeArea = safe;

  UiRect& rect = UiRect::Of(object());
  const float parentWidth = rect.parent()->size().x;
  const float scale = safe.height / screen.y;
  const float left = safe.x * parentWidth / screen.x;
  const float right = (screen.x - safe.max().x) * parentWidth / screen.x;
  object().SetLocalScale({scale, scale, 1});
  // Offsets are scaled along with the object, hence the division. Take a screen and parent 2000
  // wide, 100 lost on each side and scale 0.95: the right offset is (95 - 100) / 0.95, about -5.3.
  // With anchors spanning the parent the width is about 1894.7, which scales to the 1800 of the
  // safe area.
  rect.SetOffsets({left, 0}, {((1 - scale) * (parentWidth - left) - right) / scale, 0});
}

}  // namespace interface
