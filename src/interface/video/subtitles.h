// What lies over a story video: its subtitles, and the label that offers to skip it.
#pragma once

#include <string>
#include <vector>

#include "interface/fwd.h"

namespace engine {
class VideoPlayer;
}

namespace interface {

//   <SubtitleManager videoPlayer="Video" subtitle="Line">
//     <Subtitle localizationKey="intro_1" appearAtTime="0.5" duration="4"/>
//   </SubtitleManager>
class SubtitleManager final : public engine::Component {
 public:
  struct SubtitleInfo {
    std::string localizationKey;
    float appearAtTime = 0;
    float duration = 0;

    void Bind(Binder& bind);
  };

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void Update() override;

  std::vector<SubtitleInfo> subtitles;
  Handle<engine::VideoPlayer> videoPlayer;
  Handle<engine::Label> subtitle;
  int cSubtitle = -1;
};

// The label fades after a while; any press brings it back.
class VideoSkipButton final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void Start() override { timer = initialTime; }
  void Update() override;

  Handle<engine::Label> text;
  float initialTime = 0;  // the fade included
  float fadeTime = 0;
  float timer = 0;
};

}  // namespace interface
