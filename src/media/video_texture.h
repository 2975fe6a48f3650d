// The player behind a video sprite, with the texture that it plays into.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/texture.h"

namespace engine {
class VideoPlayer;
}

namespace media {

class VideoTexture final : public engine::Component {
 public:
  // Makes the texture from the first-frame picture "gfx/VideoFF/<name>". Throws ContentError when there is none.
  void PrepareRenderTexture();
  // Gets the clip from the location scene's list and shows the texture. False, with an error in the log, without one.
  bool Prepare();
  void MarkPrepared() { preparing = false; }

  // These do nothing until Prepare has succeeded.
  void Play();
  void Pause();
  void Unpause();
  void Stop();

  // Preparing counts as playing.
  bool IsPlaying() const;
  bool IsPaused() const;
  bool IsPrepared() const;
  // The clip's size; until there is a clip, the first frame's.
  int GetWidth() const;
  int GetHeight() const;

  // The number of plays: negative for endless, and 0 counts as 1.
  void SetLoopCount(int count);
  int GetLoopCount() const { return loopCount; }

  // Raised when the last play has ended.
  engine::Event<VideoTexture&> onFinished;
  std::string Path;  // "video/" and the name

 private:
  void Update() override;
  void Command(void (engine::VideoPlayer::*command)());
  void OnLoopPoint();

  engine::Handle<engine::VideoPlayer> videoPlayer;
  engine::TexturePtr renderTexture;
  int loopCount = 0;
  int cLoop = 0;  // plays left; negative once the end has been reported
  bool preparing = false;
};

}  // namespace media
