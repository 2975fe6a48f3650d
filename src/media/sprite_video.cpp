// The video half of a sprite: preparing, playing with its sound, and what happens at the end.
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/object.h"
#include "media/sprite.h"
#include "media/sprite_manager.h"
#include "media/video_texture.h"

namespace media {
namespace {

// A video that has not reported itself ready after so many frames is played all the same.
constexpr int kMostPolls = 100;

}  // namespace

// Connects the sprite to its template's player and audio source, and throws before anything is set
// when either is absent. Path must be set before PrepareRenderTexture, which derives the
// first-frame picture's name from it, and the size can be taken only after that.
void TzSprite::AttachVideo(std::string_view name, SAEB saeb) {
  m_VideoTexture = object().Get<VideoTexture>();
  video_sound_ = object().Get<engine::AudioSource>();
  if (!m_VideoTexture || !video_sound_) {
    throw engine::ContentError("The template of a video sprite needs a VideoTexture and an AudioSource");
  }
  m_VideoSAEB = saeb;
  m_VideoTexture->onFinished.Connect(*this, [this](VideoTexture& sender) { OnFinished(sender); });
  m_VideoTexture->Path = "video/" + std::string(name);
  m_VideoTexture->PrepareRenderTexture();
  TakeVideoSize();

  video_sound_->SetClip(engine::AudioClip::Load("snd/video/" + std::string(name)));
  video_sound_->priority = 0;
  if (SM::GC()) video_sound_->group = SM::GC()->EffectsGroup();
  if (saeb == SAEB_LOOP) {
    // A negative count keeps onFinished from ever being raised, so the sound has to loop by itself
    // too.
    SetVideoLoopCount(-1);
    SetVideoSoundLooping(true);
  }
}

// Called again when playback or preparation gets that far, because the first frame's size gives
// way to the clip's once there is a player.
void TzSprite::TakeVideoSize() {
  m_Width = static_cast<float>(m_VideoTexture->GetWidth());
  m_Height = static_cast<float>(m_VideoTexture->GetHeight());
  UpdateScale();
}

void TzSprite::Play() {
  if (!m_VideoTexture) return;
  // Prepare comes back here through PollPreparation, which sets m_VideoPrepared first, so the two
  // do not call each other endlessly.
  if (!m_VideoPrepared) return Prepare(true);
  Enable();
  m_VideoTexture->Play();
  video_sound_->Play();
  m_PlayingVideo = true;
  TakeVideoSize();
}

void TzSprite::Prepare(bool playafter) {
  if (!m_VideoTexture) return;
  if (VideoErrorOccured) return engine::log::Warning("Error occured whire preparing video");
  m_PreparingVideo = true;
  playafterprepare = playafter;
  if (!m_VideoPrepared && SM::GC()) SM::GC()->PreparingVideos().emplace_back(this);
  StartRoutine([this, polls = 0, settled = false]() mutable {
    // The step after the one that settled does the cleaning up, so the sprite stays in the list of
    // preparing videos for one step beyond its first Play.
    if (settled) {
      EndPreparation();
      return engine::Routine::Done;
    }
    settled = PollPreparation(++polls);
    return engine::Routine::Continue;
  });
}

// True once the video is ready or has failed.
bool TzSprite::PollPreparation(int poll) {
  if (!m_VideoPrepared) {
    VideoErrorOccured = !m_VideoTexture->Prepare();
    if (VideoErrorOccured) return true;
    // Polls count from 1, so unready videos wait through polls 1 to 99 and go ahead on poll 100.
    if (!m_VideoTexture->IsPrepared() && poll < kMostPolls) return false;
    m_VideoPrepared = true;
  }
  if (playafterprepare) {
    Play();
  } else {
    TakeVideoSize();
  }
  return true;
}

void TzSprite::EndPreparation() {
  if (SM::GC()) std::erase(SM::GC()->PreparingVideos(), Sprite(this));
  m_PreparingVideo = false;
  if (m_VideoTexture) m_VideoTexture->MarkPrepared();
}

void TzSprite::OnDestroy() {
  // Takes the sprite out of the controller's list, which would otherwise keep an entry for a
  // destroyed sprite.
  if (m_PreparingVideo) EndPreparation();
}

void TzSprite::PauseVideo(bool pause) {
  if (!m_VideoTexture) return;
  if (pause) {
    if (!m_VideoTexture->IsPlaying()) return;
    // Preparing counts as playing, so a pause can come before the first Play and must cancel it.
    playafterprepare = false;
    m_VideoTexture->Pause();
    video_sound_->Pause();
  } else if (m_VideoTexture->IsPaused()) {
    m_VideoTexture->Unpause();
    video_sound_->Resume();
  } else {
    m_VideoTexture->Play();
  }
}

void TzSprite::StopVideo() {
  if (!m_VideoTexture) return;
  playafterprepare = false;  // or a video that is still preparing would start after all
  m_VideoTexture->Stop();
  video_sound_->Stop();
  m_PlayingVideo = false;
  Disable();
}

void TzSprite::SetVideoLoopCount(int count) {
  if (m_VideoTexture) m_VideoTexture->SetLoopCount(count);
}

void TzSprite::SetVideoSoundLooping(bool loop) {
  if (video_sound_) video_sound_->SetLoop(loop);
}

bool TzSprite::isPlaying() const {
  return m_VideoTexture && (m_VideoTexture->IsPlaying() || m_VideoPaused || VideoErrorOccured);
}

void TzSprite::FollowGamePause(bool paused) {
  // m_VideoPaused marks only videos that were playing when the game paused, so the end of the
  // pause does not start idle ones.
  if (paused == m_VideoPaused || (paused && !m_VideoTexture->IsPlaying())) return;
  PauseVideo(paused);
  m_VideoPaused = paused;
}

void TzSprite::OnFinished(VideoTexture& /*sender*/) {
  if (m_VideoSAEB == SAEB_DISABLE) {
    StopVideo();
    // The next Play goes through Prepare again.
    m_VideoPrepared = false;
  } else if (m_VideoSAEB == SAEB_INF) {
    // StopVideo refills the count of plays, without which the next end would go unreported; Play
    // then switches the sprite back on.
    StopVideo();
    Play();
  }
}

}  // namespace media
