// Subtitles and the skip label of the story videos.
#include "interface/video/subtitles.h"

#include <algorithm>
#include <utility>

#include "engine/binder.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/ui/label.h"
#include "engine/video.h"

namespace interface {

// Both components poll once per frame. SubtitleManager finds the line due at the player's time and
// touches the label only when that line changes, so a jump in the video needs no special handling.
// VideoSkipButton ignores the player and derives the label's alpha from a timer that any press
// refills.
void SubtitleManager::SubtitleInfo::Bind(Binder& bind) {
  bind.Field("localizationKey", localizationKey);
  bind.Field("appearAtTime", appearAtTime);
  bind.Field("duration", duration);
}

void SubtitleManager::Bind(Binder& bind) {
  bind.List("Subtitle", subtitles);
  bind.Field("videoPlayer", videoPlayer);
  bind.Field("subtitle", subtitle);
}

void SubtitleManager::OnCreate() { subtitle->SetText(""); }

void SubtitleManager::Update() {
  const auto time = static_cast<float>(videoPlayer->time());
  const auto due = std::ranges::find_if(subtitles, [&](const SubtitleInfo& line) {
    // Both ends count, and the first match wins: at time 3, a line shown from 1 for 2 seconds
    // beats a later entry that starts at 3.
    return line.appearAtTime <= time && time <= line.appearAtTime + line.duration;
  });
  const int index = due == subtitles.end() ? -1 : static_cast<int>(due - subtitles.begin());
  if (std::exchange(cSubtitle, index) != index) subtitle->SetKey(index < 0 ? "" : due->localizationKey);
}

void VideoSkipButton::Bind(Binder& bind) {
  bind.Field("text", text);
  bind.Field("initialTime", initialTime);
  bind.Field("fadeTime", fadeTime);
}

void VideoSkipButton::Update() {
  if (!engine::Input::Touches().empty() || engine::Input::ButtonHeld(engine::kLeftButton)) timer = initialTime;
  timer = std::max(timer - engine::Clock::Delta(), 0.F);
  if (timer == 0) {
    text->color.a = 0;
  } else {
    // With an `initialTime` of 3 and a `fadeTime` of 1, the label stays opaque for 2 seconds and
    // fades during the last.
    text->color.a = timer < fadeTime ? timer / fadeTime : 1;
  }
}

}  // namespace interface
