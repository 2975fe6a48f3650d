// Videos, played into a texture. Their time follows from the unscaled clock, the speed and the clip's length; a frame
// is decoded only when that texture is really drawn.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio_device.h"
#include "engine/event.h"
#include "engine/layer.h"
#include "engine/texture.h"

namespace engine {

struct VideoClip;
using VideoClipPtr = std::shared_ptr<const VideoClip>;

struct VideoClip {
  // None, silently, when there is no such resource; none, and one error in the log, when it cannot be decoded.
  static VideoClipPtr Load(std::string_view name);

  // The file's name without folder and extension: "lv037".
  std::string name() const { return file.stem().string(); }

  std::filesystem::path file;
  int width = 0;
  int height = 0;
  double length = 0;  // seconds
  double frameRate = 0;
  std::shared_ptr<const AudioClip> sound;  // none in a silent file
};

// As a scene field: a resource name such as "video/intro". An empty text is no clip.
void Parse(std::string_view text, VideoClipPtr& value);

// <VideoPlayer clip="video/intro" playOnCreate="true" loop="false" volume="1" onLoopPoint="Intro.OnSkip"/>
// It stops when it is switched off or destroyed.
class VideoPlayer final : public Component, public Audible {
 public:
  void Bind(Binder& bind) override;

  const VideoClipPtr& clip() const { return clip_; }
  // Stops what was playing.
  void SetClip(VideoClipPtr clip);

  // The player is prepared from its next update on.
  void Prepare();
  bool IsPrepared() const { return prepared_; }
  // Goes on from a pause, or starts again once the video has ended; it prepares if need be. Without a clip the loop
  // point comes at once, so that whoever waits for it goes on.
  void Play();
  void Pause();
  // Rewinds. The texture keeps its picture.
  void Stop();
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }
  // Seconds into the clip.
  double time() const { return time_; }

  std::optional<Voice> CurrentVoice() const override;

  // The picture is stretched to it, with its alpha. If there is none, preparing makes one of the clip's size.
  TexturePtr target;
  bool loop = false;
  float speed = 1;
  float volume = 1;  // of the file's own sound, which goes round the mixer and is heard only at speed 1; 0 for none
  bool playOnCreate = false;
  // Raised each time the end is reached, while the last frame shows. A player that does not loop has stopped by then;
  // one that loops stays on that frame if a listener pauses it.
  Event<> loopPointReached;

 private:
  enum class State { Stopped, Playing, Paused };
  class Projector;

  void OnCreate() override;
  void OnDisable() override { Stop(); }
  void Update() override;
  double Length() const { return clip_ ? clip_->length : 0; }
  void ShowFrame();

  VideoClipPtr clip_;
  std::shared_ptr<Projector> projector_;  // shared with the target, which may outlive the player
  State state_ = State::Stopped;
  bool prepared_ = false;
  double time_ = 0;
  double clockAtTime_ = 0;
  long shownFrame_ = -1;
  std::uint64_t voiceId_ = 0;
};

// <VideoScreen depth="-1"/> shows the VideoPlayer of its own object as large as the screen allows, unstretched.
class VideoScreen final : public Layer {
 public:
  VideoScreen() { depth = -1; }  // under a canvas, unless the scene says otherwise

  void Draw(DrawList& list) override;
};

}  // namespace engine
