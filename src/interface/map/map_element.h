// The parts of a map: its places, the lines between them, and what sizes the sheet that they lie on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bridge/game_listener.h"
#include "interface/fwd.h"

namespace interface {

// Its object carries the thumbnail and the button; its pivot is the middle of its left edge.
class MapElement final : public bridge::BaseGameListener {
 public:
  static constexpr std::string_view HERE_ANI_PARAM = "Here";
  static constexpr std::string_view HINT_ANI_PARAM = "Hint";

  struct MapLink {
    int locationIndex = -1;  // at the far end
    Handle<Object> lineObject;
  };

  void Bind(Binder& bind) override;

  void OnActivate();
  void SetHereMode();
  void SetHintMode();
  bool MatchesLocationIndex(int index) const;
  // For a place that has been visited but cannot be reached now.
  void Disable();
  void EnableDebugMode() { debugMode = true; }
  // Switches between showing only this place's neighbours and showing all.
  void OnDebugActivate();

  int locationIndex = -1;
  std::vector<MapLink> mapLinks;

 private:
  void OnCreate() override;
  void Start() override;

  Handle<engine::Image> locationImageObject;
  Handle<Object> playerLocationOverlay, goalOverlay;
  Handle<engine::Animator> animator;    // shows the overlays
  std::vector<int> alternateLocations;  // further locations that this place stands for
  Handle<engine::Label> locationNameLabel;
  std::string thumbnails_;  // the resource folder of the pictures
  bool debugMode = false;
};

// Links the places of two locations both ways, and stretches its image between them.
class MapLine final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  int from_ = -1;
  int to_ = -1;
};

// Makes the sheet as wide as the places that are shown on it.
class MapContentFitter final : public engine::Component {
 public:
  void Bind(Binder& bind) override;
  void Fit();

 private:
  void OnCreate() override { Fit(); }
  void Update() override { Fit(); }

  Handle<engine::LayoutElement> layoutElement;
  Handle<Object> contentObject;
  float padding = 0;
  float minWidth = 0;
};

}  // namespace interface
