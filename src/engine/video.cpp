// Videos, played into a texture.
#include "engine/video.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio.h"
#include "engine/binder.h"
#include "engine/clip_cache.h"
#include "engine/clock.h"
#include "engine/draw_list.h"
#include "engine/video_decoder.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace engine {
namespace {

// Plays a video into a texture, with the time kept apart from the decoding. Examine reads a file's
// measures into a VideoClip. VideoPlayer::Update moves the time on by the unscaled clock, and
// ShowFrame gives the target a callback for the frame due; only when that callback runs does the
// shared Projector open a decoder and fill the pixels. Stop and the last frame release the
// decoder, and a later frame opens it again. VideoScreen draws the target of the player on its own
// object.
VideoClip Examine(const std::filesystem::path& file) {
  constexpr double kRateWhenUnknown = 60;
  const StreamReader reader(file, StreamReader::Kind::Video);
  const AVStream& stream = reader.stream();
  // An unknown rate may be 0/0, which av_q2d turns into NaN; the test for rate > 0 fails for NaN
  // as for zero, so both get the fallback.
  const double rate = av_q2d(stream.avg_frame_rate);
  return {.file = file,
          .width = stream.codecpar->width,
          .height = stream.codecpar->height,
          .length = reader.length(),
          .frameRate = rate > 0 ? rate : kRateWhenUnknown,
          .sound = reader.HasSound() ? std::make_shared<AudioClip>(AudioClip{file, reader.length()}) : nullptr};
}

}  // namespace

VideoClipPtr VideoClip::Load(std::string_view name) { return LoadClip<VideoClip>(name, Examine); }

void Parse(std::string_view text, VideoClipPtr& value) {
  value = text.empty() ? nullptr : VideoClip::Load(text);
  if (!text.empty() && !Resources::Find(text)) log::Warning("There is no video '{}' in the content pack", text);
}

// Holds a decoder from the first frame that is drawn until it is released.
class VideoPlayer::Projector {
 public:
  explicit Projector(std::filesystem::path file) : file_(std::move(file)) {}

  void Project(double seconds, std::span<Pixel> pixels, int width, int height) {
    try {
      // After one failure the file is not tried again, so the error is logged once and not for
      // every frame.
      if (!broken_) {
        if (!decoder_) decoder_.emplace(file_);
        decoder_->MoveTo(seconds);
        decoder_->CopyTo({reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size_bytes()}, width, height);
      }
    } catch (const std::runtime_error& error) {
      log::Write(log::Level::Error, error.what());
      broken_ = true;
    }
    // Comes after the catch, so the very frame that failed is filled too and keeps no half-written
    // pixels.
    if (broken_) std::ranges::fill(pixels, Pixel{});
  }

  void Release() { decoder_.reset(); }

 private:
  std::filesystem::path file_;
  std::optional<VideoDecoder> decoder_;
  bool broken_ = false;
};

void VideoPlayer::Bind(Binder& bind) {
  bind.Field("clip", clip_);
  bind.Field("loop", loop);
  bind.Field("speed", speed);
  bind.Field("volume", volume);
  bind.Field("playOnCreate", playOnCreate);
  bind.Field("onLoopPoint", loopPointReached);
  bind.Handler("Play", this, &VideoPlayer::Play);
  bind.Handler("Stop", this, &VideoPlayer::Stop);
}

void VideoPlayer::OnCreate() {
  if (playOnCreate) Play();
}

void VideoPlayer::SetClip(VideoClipPtr clip) {
  // Has to come before projector_ is dropped: the target's callback may keep the old projector
  // alive, and Stop is what makes it let go of its decoder.
  Stop();
  clip_ = std::move(clip);
  projector_ = nullptr;
  prepared_ = false;
  // Otherwise frame 0 of the new clip could pass for the one already shown.
  shownFrame_ = -1;
}

void VideoPlayer::Prepare() {
  if (!clip_ || projector_) return;
  projector_ = std::make_shared<Projector>(clip_->file);
  if (!target) target = std::make_shared<Texture>(clip_->name(), clip_->width, clip_->height);
}

void VideoPlayer::Play() {
  if (IsPlaying()) return;
  Prepare();
  // A paused video keeps its time; one that has run to its end starts over.
  if (time_ >= Length()) time_ = 0;
  state_ = State::Playing;
  // Time spent paused or stopped would otherwise count as played at the next update.
  clockAtTime_ = Clock::UnscaledNow();
  voiceId_ = NewVoiceId();
  ShowFrame();
}

void VideoPlayer::Pause() {
  if (IsPlaying()) state_ = State::Paused;
}

void VideoPlayer::Stop() {
  state_ = State::Stopped;
  time_ = 0;
  if (projector_) projector_->Release();
}

void VideoPlayer::Update() {
  // Stands before the check for playing, so that a player that was only prepared reports it too.
  prepared_ = projector_ != nullptr;
  if (!IsPlaying()) return;

  // A negative speed counts as 0, so the video stands still instead of running backwards.
  const double reached = time_ + (Clock::UnscaledNow() - clockAtTime_) * std::max(speed, 0.F);
  clockAtTime_ = Clock::UnscaledNow();
  time_ = std::min(reached, Length());
  if (speed != 1) voiceId_ = NewVoiceId();  // so that the sound comes back in step
  ShowFrame();
  if (reached < Length()) return;

  // The state changes before the event, because Play does nothing while the player is playing and
  // a listener could not restart it. Without a clip even a looping player stops here.
  if (!loop || !clip_) state_ = State::Stopped;
  loopPointReached();
  // A listener may have paused, stopped or restarted the video.
  if (IsPlaying() && clip_ && time_ >= Length()) {
    // Uses the unclamped time to keep the overshoot: 10.03 s into a clip of 10 s goes on at 0.03
    // s.
    time_ = std::fmod(reached, Length());
    ShowFrame();
  }
}

void VideoPlayer::ShowFrame() {
  if (!projector_ || !target) return;
  // A clip of 10 s at 25 frames a second has 249 as its last frame; at time 10 the product is 250,
  // which the next line caps.
  const long last = std::max(std::lround(clip_->length * clip_->frameRate) - 1, 0L);
  const long frame = std::min(static_cast<long>(time_ * clip_->frameRate), last);
  // Updates that fall within the same frame leave the texture's source alone.
  if (std::exchange(shownFrame_, frame) == frame) return;
  // Captures values and a share of the projector but not the player, since the texture may outlive
  // it.
  target->SetSource([projector = projector_, seconds = static_cast<double>(frame) / clip_->frameRate,
                     width = target->width(), height = target->height(), atEnd = frame == last](auto pixels) {
    projector->Project(seconds, pixels, width, height);
    if (atEnd) projector->Release();
  });
}

std::optional<Voice> VideoPlayer::CurrentVoice() const {
  if (!IsPlaying() || !clip_ || !clip_->sound || volume <= 0 || speed != 1) return std::nullopt;
  return Voice{voiceId_, clip_->sound, time_, std::min(volume, 1.F), loop};
}

void VideoScreen::Draw(DrawList& list) {
  const VideoPlayer* player = object().Get<VideoPlayer>();
  if (!player || !player->target) return;
  const Vec2 screen = list.screenSize();
  Vec2 size(player->target->width(), player->target->height());
  // The smaller ratio fits both ways: 1280 by 960 on a 1920 by 1080 screen grows by 1.125 to 1440
  // by 1080, with 240 left free on either side.
  size *= std::min(screen.x / size.x, screen.y / size.y);
  list.Add(player->target, Quad::Over({(screen.x - size.x) / 2, (screen.y - size.y) / 2, size.x, size.y}));
}

}  // namespace engine
