// A textured rectangle in design space (y down) that animates itself, and the handle through which the game holds one.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/texture.h"
#include "media/tween.h"

namespace engine {
class AudioSource;
class QuadRenderer;
}  // namespace engine

namespace media {

class Album;
class VideoTexture;

// Made and destroyed by SM. The m_ fields are for reading, but for m_VideoSAEB.
class TzSprite final : public engine::Component {
 public:
  using Vec2 = engine::Vec2;

  void Enable() { SetShown(true); }
  void Disable() { SetShown(false); }
  void Toggle() { SetShown(!isEnabled()); }
  void SetShown(bool shown);
  // For a sprite that is hidden for good, whether it would be on otherwise.
  bool isEnabled() const;
  bool IsVisible() const;
  void HidePermanently();
  void UnhidePermanently();
  bool IsPermanentlyHidden() const { return permanentlyHidden; }

  void SetPos(float x, float y) { SetPosVec({x, y}); }
  void SetPosVec(Vec2 pos) { Place(pos, false); }
  // These put the pivot, as it is scaled now, on the point.
  void SetPosPivot(float x, float y) { SetPosVecPivot({x, y}); }
  void SetPosVecPivot(Vec2 pos) { Place(pos, true); }
  void SetPivot(float x, float y) { m_Pivot = {x, y}; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  void SetColor(engine::Color color);
  void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
  void ResetAlpha() { SetAlpha(1); }
  float GetAlpha() const { return m_Color.a; }
  // Degrees, clockwise on screen.
  void SetRotation(float rotation);
  // Frames of a sheet run left to right, then top to bottom.
  void SetIndex(int index);
  void SetName(std::string_view name);
  std::string_view name() const;

  // In design pixels.
  int GetTextureWidth() const;
  int GetTextureHeight() const;
  // The alpha (0 to 1) of the texel drawn at that offset from the frame's upper-left corner; none without a texture.
  std::optional<float> TexelAlpha(Vec2 offset) const;

  // Each kind of animation replaces the running one of its kind and shows its start at once.
  void Animate(int start, int end, float duration, SAEB saeb = SAEB_STOP);
  void StopAnim();
  void Move(Vec2 start, Vec2 end, float duration, SAEB saeb = SAEB_STOP, bool usepivot = false);
  void Scale(Vec2 start, Vec2 end, float duration, SAEB saeb = SAEB_STOP);
  void Scale(float start, float end, float duration, SAEB saeb = SAEB_STOP);
  void StopScale();
  void Fade(float start, float end, float duration, SAEB saeb = SAEB_STOP);
  void StopFade();
  void Rotate(float start, float end, float duration, SAEB saeb = SAEB_STOP);
  void StopRotation();

  Vec2 MoveStart() const { return move_.start; }
  Vec2 MoveEnd() const { return move_.end; }
  float MoveCurTime() const { return move_.time; }
  float MoveDuration() const { return move_.duration; }
  float MoveDX() const { return move_.rate.x; }
  float MoveDY() const { return move_.rate.y; }
  Vec2 ScaleStart() const { return scale_.start; }
  Vec2 ScaleEnd() const { return scale_.end; }
  float ScaleCurTime() const { return scale_.time; }
  void SetScaleCurTime(float time) { scale_.time = time; }
  float ScaleDuration() const { return scale_.duration; }
  Vec2 ScaleDS() const { return scale_.rate; }

  // For video sprites; any other sprite ignores these. Play prepares the video first if need be.
  void Play();
  void Prepare(bool playafter);
  void PauseVideo(bool pause);
  void StopVideo();
  // Negative for endless.
  void SetVideoLoopCount(int count);
  void SetVideoSoundLooping(bool loop);
  // Also true while the video prepares, and for good once that has failed, so that nobody starts it again.
  bool isPlaying() const;
  // The one to wait on: like isPlaying, but false for a video that failed.
  bool IsVideoRunning() const { return isPlaying() && !VideoErrorOccured; }
  bool isVideoPaused() const { return m_VideoPaused; }

  Vec2 m_Pos{0};
  Vec2 m_Pivot{0};  // in unscaled pixels from the quad's origin
  float m_Width = 0;
  float m_Height = 0;
  engine::TexturePtr m_Texture;
  int m_SrcTextureScale = 1;
  int m_SpritesPerRow = 1;
  int m_Index = 0;
  Vec2 m_Scale{1};
  engine::Color m_Color;
  float m_Rotation = 0;
  bool m_Moving = false;
  bool m_Animating = false;
  bool m_Fading = false;
  bool m_Scaling = false;
  bool m_Rotating = false;
  engine::Handle<Album> m_Album;

  engine::Handle<VideoTexture> m_VideoTexture;
  SAEB m_VideoSAEB = SAEB_STOP;
  bool VideoErrorOccured = false;
  bool m_PlayingVideo = false;
  bool m_PreparingVideo = false;
  bool m_VideoPrepared = false;
  bool m_VideoPaused = false;  // because the game is

  int drawOrder() const;

 private:
  friend class Album;
  friend class SM;

  void Update() override;
  void OnDestroy() override;

  void Place(Vec2 pos, bool by_pivot);
  void UpdateScale();
  void SetDrawOrder(int order);
  void StepFrames(float dt);
  void StepMove(float dt);
  void StepScale(float dt);
  void StepFade(float dt);
  void StepRotation(float dt);

  void AttachVideo(std::string_view name, SAEB saeb);
  bool PollPreparation(int poll);
  void EndPreparation();
  void TakeVideoSize();
  void FollowGamePause(bool paused);
  void OnFinished(VideoTexture& sender);

  engine::Handle<engine::QuadRenderer> renderer_;
  engine::Handle<engine::AudioSource> video_sound_;
  Tween<float> frames_;
  Tween<Vec2> move_;
  Tween<Vec2> scale_;
  Tween<float> fade_;
  Tween<float> rotation_;
  float m_FadeCurAlpha = 1;
  bool m_MoveUsePivot = false;
  bool playafterprepare = false;
  bool permanentlyHidden = false;
  bool fallback_enabled = true;
};

// A sprite that was never made, or is gone, takes every command as a no-op and answers that it is not enabled, moving,
// fading or playing: `sprite->Fade(0, 1, 0.3f)` needs no test.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::nullptr_t) {}
  Sprite(TzSprite* sprite) : handle_(sprite) {}

  TzSprite* get() const { return handle_.get(); }
  explicit operator bool() const { return static_cast<bool>(handle_); }
  TzSprite* operator->() const { return handle_ ? handle_.get() : &StandIn(); }
  bool operator==(const Sprite&) const = default;

 private:
  // A sprite without an object, which has forgotten whatever it was told before.
  static TzSprite& StandIn();

  engine::Handle<TzSprite> handle_;
};

}  // namespace media
