// A sprite's look and its five animations; the video half is in sprite_video.cpp.
#include "media/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/quad_renderer.h"
#include "engine/service.h"
#include "media/sprite_manager.h"

namespace media {
namespace {

// Upwards the last frame gets its share of the time; downwards the first one gives its share up.
float FrameRate(const Tween<float>& frames) {
  // Also keeps the division below from meeting a zero duration.
  if (frames.start == frames.end || frames.duration <= 0) return 0;
  // Frames 0 to 9 in one second give 10 per second, a tenth for each frame. Frames 9 to 0 give -9:
  // rounding down leaves frame 9 as soon as time passes 0, and the other nine share the second.
  return (frames.end - frames.start + (frames.end > frames.start ? 1.f : 0.f)) / frames.duration;
}

}  // namespace

TzSprite& Sprite::StandIn() {
  struct Slot {
    std::optional<TzSprite> sprite;
  };
  return engine::Service<Slot>().sprite.emplace();
}

void TzSprite::SetShown(bool shown) {
  // Remembered even while the sprite is permanently hidden, because isEnabled then answers from
  // it.
  fallback_enabled = shown;
  if (renderer_ && !permanentlyHidden) renderer_->SetEnabled(shown);
}

bool TzSprite::isEnabled() const { return permanentlyHidden ? fallback_enabled : IsVisible(); }

bool TzSprite::IsVisible() const { return renderer_ && renderer_->enabled(); }

void TzSprite::HidePermanently() {
  permanentlyHidden = true;
  if (renderer_) renderer_->SetEnabled(false);
}

void TzSprite::UnhidePermanently() {
  permanentlyHidden = false;
  if (renderer_) renderer_->SetEnabled(true);
}

void TzSprite::Place(Vec2 pos, bool by_pivot) {
  m_Pos = pos;
  // m_Pos keeps the point asked for; just the object is shifted. With pivot (20, 10) and scale 2,
  // placing the pivot on (100, 50) puts the object at (60, 30).
  if (renderer_) object().SetLocalPosition({by_pivot ? pos - m_Pivot * m_Scale : pos, 0});
}

void TzSprite::SetScale(Vec2 scale) {
  m_Scale = scale;
  // The position is not recomputed, so a sprite that should keep its pivot on a point must be
  // placed again after scaling.
  UpdateScale();
}

void TzSprite::UpdateScale() {
  // The object's scale carries the pixel size, so this must run again whenever m_Width or m_Height
  // changes.
  if (renderer_) object().SetLocalScale({m_Width * m_Scale.x, m_Height * m_Scale.y, 1});
}

void TzSprite::SetColor(engine::Color color) {
  m_Color = color;
  if (renderer_) renderer_->color = color;
}

void TzSprite::SetRotation(float rotation) {
  m_Rotation = rotation;
  if (renderer_) object().SetLocalRotation(rotation);
}

void TzSprite::SetIndex(int index) {
  // Stored even without a texture; the renderer's uv then stays as it was.
  m_Index = index;
  if (!renderer_ || !m_Texture) return;
  const Vec2 sheet(GetTextureWidth(), GetTextureHeight());
  const Vec2 frame(m_Width, m_Height);
  // With 4 frames per row, index 6 is column 2, row 1.
  const Vec2 cell(index % m_SpritesPerRow, index / m_SpritesPerRow);
  // Half a pixel is trimmed all round, so that the neighbouring frames of a sheet do not bleed in.
  const float inset = m_SpritesPerRow >= 2 ? 0.5f : 0;
  // For that cell, 100x50 frames and a 400x200 sheet, the corner is (200.5, 50.5) / (400, 200) and
  // the size (99, 49) / (400, 200). Sheet and frame are both in design pixels, so the result does
  // not depend on the texture's resolution.
  const Vec2 corner = (cell * frame + inset) / sheet;
  const Vec2 size = (frame - 2 * inset) / sheet;
  renderer_->uv = {corner.x, corner.y, size.x, size.y};
}

void TzSprite::SetName(std::string_view name) {
  if (renderer_) object().SetName(std::string(name));
}

std::string_view TzSprite::name() const { return renderer_ ? object().name() : std::string_view(); }

// A texture 800 texels wide with scale 2 counts as 400 design pixels.
int TzSprite::GetTextureWidth() const { return m_Texture ? m_Texture->width() / m_SrcTextureScale : 0; }
int TzSprite::GetTextureHeight() const { return m_Texture ? m_Texture->height() / m_SrcTextureScale : 0; }

std::optional<float> TzSprite::TexelAlpha(Vec2 offset) const {
  if (!m_Texture) return std::nullopt;
  const Vec2 cell(m_Index % m_SpritesPerRow, m_Index / m_SpritesPerRow);
  // Goes from design pixels to texels: column 2, row 1 of 100x50 frames with offset (10, 5) is
  // (210, 55), at scale 2 texel (420, 110). The offset is not clamped, so one outside the frame
  // reads beyond it.
  const Vec2 texel = (cell * Vec2(m_Width, m_Height) + offset) * static_cast<float>(m_SrcTextureScale);
  return m_Texture->At(static_cast<int>(std::floor(texel.x)), static_cast<int>(std::floor(texel.y))).a / 255.f;
}

int TzSprite::drawOrder() const { return renderer_ ? renderer_->order : 0; }

void TzSprite::SetDrawOrder(int order) {
  if (renderer_) renderer_->order = order;
}

void TzSprite::Animate(int start, int end, float duration, SAEB saeb) {
  frames_ = Tween<float>::Between(static_cast<float>(start), static_cast<float>(end), duration, saeb);
  // Overrides the tween's own rate with one that accounts for the share of the last frame.
  frames_.rate = FrameRate(frames_);
  m_Animating = true;
  SetIndex(start);
}

void TzSprite::StopAnim() {
  m_Animating = false;
  SetIndex(static_cast<int>(frames_.end));
}

void TzSprite::Move(Vec2 start, Vec2 end, float duration, SAEB saeb, bool usepivot) {
  move_ = Tween<Vec2>::Between(start, end, duration, saeb);
  m_MoveUsePivot = usepivot;
  m_Moving = true;
  Place(start, usepivot);
}

void TzSprite::Scale(Vec2 start, Vec2 end, float duration, SAEB saeb) {
  scale_ = Tween<Vec2>::Between(start, end, duration, saeb);
  m_Scaling = true;
  SetScale(start);
}

void TzSprite::Scale(float start, float end, float duration, SAEB saeb) {
  Scale(Vec2(start), Vec2(end), duration, saeb);
}

void TzSprite::StopScale() {
  // A scale set without an animation survives this call. StopRotation guards its angle likewise,
  // whereas StopFade resets the alpha in any case.
  if (!m_Scaling) return;
  m_Scaling = false;
  SetScale(1);
}

void TzSprite::Fade(float start, float end, float duration, SAEB saeb) {
  fade_ = Tween<float>::Between(start, end, duration, saeb);
  m_Fading = true;
  // The fade counts its alpha apart from m_Color, so a SetColor during the fade is overruled at
  // the next step instead of changing its course.
  m_FadeCurAlpha = start;
  SetAlpha(start);
}

void TzSprite::StopFade() {
  m_Fading = false;
  ResetAlpha();
}

void TzSprite::Rotate(float start, float end, float duration, SAEB saeb) {
  rotation_ = Tween<float>::Between(start, end, duration, saeb);
  m_Rotating = true;
  SetRotation(start);
}

void TzSprite::StopRotation() {
  if (!m_Rotating) return;
  m_Rotating = false;
  SetRotation(0);
}

void TzSprite::Update() {
  // Must come before the return below, or the video would not learn of a pause.
  if (m_VideoTexture) FollowGamePause(SM::IsGamePaused());
  // Frame time comes from GC, so nothing advances without one. Visibility is not tested: a hidden
  // sprite goes on animating.
  if (!(m_Animating || m_Moving || m_Scaling || m_Fading || m_Rotating) || !SM::GC() || SM::IsGamePaused()) return;
  const float dt = SM::GC()->FrameTime();
  if (m_Animating) StepFrames(dt);
  if (m_Moving) StepMove(dt);
  if (m_Scaling) StepScale(dt);
  if (m_Fading) StepFade(dt);
  if (m_Rotating) StepRotation(dt);
}

void TzSprite::StepFrames(float dt) {
  if (frames_.Advance(dt)) {
    // Rounding must not carry the count past the sheet's last frame.
    const float frame = std::floor(frames_.time * frames_.rate + frames_.start);
    // The frame follows from the elapsed time, not from the previous frame, so a slow update skips
    // frames rather than falling behind. For 0 to 9 in one second, 0.35 seconds gives 3.5, hence
    // frame 3.
    return SetIndex(static_cast<int>(frames_.rate > 0 ? std::min(frame, frames_.end) : std::max(frame, frames_.end)));
  }
  SetIndex(static_cast<int>(frames_.saeb == SAEB_RESET ? frames_.start : frames_.end));
  if (frames_.saeb == SAEB_LOOP) {
    // The end frame stays up until the next step, which counts from the start again.
    frames_.time = 0;
  } else if (frames_.saeb == SAEB_PINGPONG1) {
    frames_.Reverse(SAEB_DISABLE);
    // The way back runs in the other direction, for which FrameRate counts the frames differently.
    frames_.rate = FrameRate(frames_);
  } else {
    m_Animating = false;
    if (frames_.saeb == SAEB_DISABLE) Disable();
  }
}

void TzSprite::StepMove(float dt) {
  // Adds to the present position, so placing the sprite during a move shifts the remaining path;
  // the final step still lands on the exact end.
  if (move_.Advance(dt)) return Place(m_Pos + move_.rate * dt, m_MoveUsePivot);
  Place(move_.saeb == SAEB_RESET || move_.saeb == SAEB_LOOP ? move_.start : move_.end, m_MoveUsePivot);
  if (move_.saeb == SAEB_LOOP) {
    move_.time = 0;
  } else if (move_.saeb == SAEB_PINGPONG) {
    // Passing the same mode on keeps the sprite going back and forth until another command.
    move_.Reverse(SAEB_PINGPONG);
  } else {
    m_Moving = false;
    if (move_.saeb == SAEB_DISABLE) Disable();
  }
}

void TzSprite::StepScale(float dt) {
  if (scale_.Advance(dt)) return SetScale(m_Scale + scale_.rate * dt);
  SetScale(scale_.saeb == SAEB_RESET || scale_.saeb == SAEB_LOOP ? scale_.start : scale_.end);
  if (scale_.saeb == SAEB_LOOP) {
    scale_.time = 0;
  } else if (scale_.saeb == SAEB_PINGPONG) {
    scale_.Reverse(SAEB_PINGPONG);
  } else if (scale_.saeb == SAEB_PINGPONG1) {
    // The way back ends in SAEB_STOP, so the sprite stays visible, unlike in the frame animation,
    // where SAEB_PINGPONG1 hides it.
    scale_.Reverse(SAEB_STOP);
  } else {
    m_Scaling = false;
    if (scale_.saeb == SAEB_DISABLE) Disable();
  }
}

void TzSprite::StepFade(float dt) {
  if (fade_.Advance(dt)) {
    m_FadeCurAlpha += fade_.rate * dt;
    return SetAlpha(m_FadeCurAlpha);
  }
  SetAlpha(fade_.end);
  switch (fade_.saeb) {
    case SAEB_LOOP:
      fade_.time = 0;
      break;
    case SAEB_PINGPONG:
      fade_.Reverse(SAEB_PINGPONG);
      break;
    case SAEB_PINGPONG1:
      // Hides the sprite after the way back; SAEB_PINGPONG1STAY below leaves it shown.
      fade_.Reverse(SAEB_DISABLE);
      break;
    case SAEB_PINGPONG1STAY:
      fade_.Reverse(SAEB_STOP);
      break;
    case SAEB_DISABLE:
      Disable();
      // The alpha returns to 1 after hiding, so that a later Enable does not show a faded sprite.
      [[fallthrough]];
    case SAEB_RESET:
      StopFade();
      break;
    default:
      m_Fading = false;
  }
  // Must come after the switch: a reversed fade starts from the alpha just reached, a looping one
  // from its original start.
  m_FadeCurAlpha = fade_.start;
}

void TzSprite::StepRotation(float dt) {
  // For SAEB_INF the short circuit skips Advance, so the turn never reaches an end.
  if (rotation_.saeb == SAEB_INF || rotation_.Advance(dt)) return SetRotation(m_Rotation + rotation_.rate * dt);
  // SAEB_RESET means upright here, not the start angle.
  SetRotation(rotation_.saeb == SAEB_RESET ? 0 : rotation_.end);
  if (rotation_.saeb == SAEB_PINGPONG1) {
    rotation_.Reverse(SAEB_STOP);
  } else {
    m_Rotating = false;
    if (rotation_.saeb == SAEB_DISABLE) Disable();
  }
}

}  // namespace media
