// The player behind a video sprite, with the texture that it plays into.
#include "media/video_texture.h"

#include <memory>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/quad_renderer.h"
#include "engine/resources.h"
#include "engine/video.h"
#include "media/scene_assets.h"

namespace media {

// Plays a clip into a texture that shows the first-frame picture until the clip takes over. Path
// has to be set first; PrepareRenderTexture then makes the texture, and Prepare adds the player
// that draws into it. Play, Pause, Unpause and Stop go through Command, which ignores them while
// there is no player. The player reports each end to OnLoopPoint, which counts the plays down in
// cLoop and raises onFinished after the last.
void VideoTexture::PrepareRenderTexture() {
  if (renderTexture) return;
  // "video/door" becomes "gfx/VideoFF/door".
  const std::string picture = "gfx/VideoFF/" + Path.substr(Path.find('/') + 1);
  const engine::TexturePtr first = engine::Resources::LoadTexture(picture);
  if (!first) {
    throw engine::ContentError("Failed creating render texture for video '" + picture +
                               "', no first frame image found in resources");
  }
  renderTexture = std::make_shared<engine::Texture>(first->name(), first->width(), first->height());
  // The capture keeps the first frame alive for as long as the texture may be filled from it.
  renderTexture->SetSource([first](std::span<engine::Pixel> pixels) { first->CopyTo(pixels); });
}

bool VideoTexture::Prepare() {
  // Sprites call this on every poll, so repeated calls must not add a second player.
  if (videoPlayer) return true;
  const engine::VideoClipPtr clip = OrvaneVideoWrapper::TryGetVideoClip(Path);
  if (!clip) {
    engine::log::Error("Failed loading video clip {}, OrvaneVideoWrapper didn't return any", Path);
    return false;
  }
  PrepareRenderTexture();
  videoPlayer = &object().Add<engine::VideoPlayer>();
  videoPlayer->SetClip(clip);
  videoPlayer->target = renderTexture;
  videoPlayer->volume = 0;  // the sprite plays the sound, through the mixer
  videoPlayer->loopPointReached.Connect(*this, [this] { OnLoopPoint(); });
  videoPlayer->Prepare();
  if (auto* renderer = object().Get<engine::QuadRenderer>()) renderer->texture = renderTexture;
  // Hands the player a count that was set before it existed.
  SetLoopCount(loopCount);
  preparing = true;
  return true;
}

void VideoTexture::Command(void (engine::VideoPlayer::*command)()) {
  if (!videoPlayer) return;
  // From the first command on, IsPlaying goes by the player's own state.
  preparing = false;
  (*videoPlayer.*command)();
}

void VideoTexture::Play() { Command(&engine::VideoPlayer::Play); }
void VideoTexture::Pause() { Command(&engine::VideoPlayer::Pause); }
void VideoTexture::Unpause() { Command(&engine::VideoPlayer::Play); }

void VideoTexture::Stop() {
  Command(&engine::VideoPlayer::Stop);
  cLoop = loopCount;  // so that the next play reports its end too
}

bool VideoTexture::IsPlaying() const { return preparing || (videoPlayer && videoPlayer->IsPlaying()); }
bool VideoTexture::IsPaused() const { return videoPlayer && videoPlayer->IsPaused(); }
bool VideoTexture::IsPrepared() const { return videoPlayer && videoPlayer->IsPrepared(); }

int VideoTexture::GetWidth() const {
  if (videoPlayer) return videoPlayer->clip()->width;
  return renderTexture ? renderTexture->width() / renderTexture->density() : 0;
}

int VideoTexture::GetHeight() const {
  if (videoPlayer) return videoPlayer->clip()->height;
  return renderTexture ? renderTexture->height() / renderTexture->density() : 0;
}

void VideoTexture::SetLoopCount(int count) {
  loopCount = cLoop = count;
  // A count of 1 loops as well; OnLoopPoint then pauses the player at the end. With 0 the player
  // does not loop.
  if (videoPlayer) videoPlayer->loop = count != 0;
}

void VideoTexture::Update() {
  if (videoPlayer) videoPlayer->speed = engine::Clock::TimeScale();
}

void VideoTexture::OnLoopPoint() {
  if (loopCount < 0 || cLoop < 0) return;
  // With a count of 3, the first two ends leave cLoop at 2 and 1, and the third reports. With 0,
  // the first end reports and leaves -1, which silences later ones.
  if (cLoop-- >= 2) return;
  if (loopCount != 0) {
    videoPlayer->loop = false;
    videoPlayer->Pause();
  }
  // Comes last because a listener may call Stop and Play, which set the count and the player up
  // afresh.
  onFinished(*this);
}

}  // namespace media
