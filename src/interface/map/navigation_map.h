// The map window: the places visited so far, where the player is, and the way to where a hint points.
#pragma once

#include <vector>

#include "interface/fwd.h"

namespace interface {

class MapElement;

class NavigationMap final : public engine::Component {
 public:
  // How far left of the view's middle a focused point is put.
  static constexpr float OFFSET = 60;

  void Bind(Binder& bind) override;

  // Shows what the player knows. It runs once: before the map's first frame, unless it is called earlier.
  void Build();
  void OnActivateThumbnail(const MapElement& element);
  // In cheat mode, and before Build: every place is shown, and a tap shows its links in place of travelling.
  void EnableDebugMode();
  MapElement* findElement(int locationIndex) const;
  // The number of links on the coloured route.
  int GetHopCountToHintTarget() const { return numHopsToHintLocation; }
  void MoveScrollRect(float value) { scrollVelocity = value; }

  Handle<bridge::IGameAPI> game;

 private:
  void Start() override { Build(); }
  void Update() override;

  std::vector<MapElement*> Elements() const;
  void StartDebugMode();
  void HideUnconnected();
  void RecurseVisibilty(MapElement& node, std::vector<MapElement*>& result) const;
  void centerOnActiveElements(const MapElement* currentLoc, const MapElement* hintLoc);
  void focusOnPoint(float x);
  // Colours the first route that it finds, in the order of the links.
  bool colorHintLines(const MapElement& node, const MapElement& target, int prevIndex, int recurseDepth);

  Handle<Object> contentObject;
  Handle<engine::UiRect> backgroundObject;
  Handle<MapElement> rootNode;
  engine::Color hintLineColor;
  Handle<Object> debugModeIndicator;
  Handle<engine::ScrollView> scrollRectObject;
  Handle<Object> taskEmblem;
  bool startCalled = false;
  int numHopsToHintLocation = 0;
  bool debugMode = false;
  float scrollVelocity = 0;
};

}  // namespace interface
