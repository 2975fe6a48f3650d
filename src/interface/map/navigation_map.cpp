// The map window.
#include "interface/map/navigation_map.h"

#include <algorithm>
#include <utility>

#include "bridge/game_api.h"
#include "bridge/global.h"
#include "engine/binder.h"
#include "engine/log.h"
#include "engine/required.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"
#include "interface/dialogs/dialog_window.h"
#include "interface/map/map_element.h"
#include "interface/scroll_arrows.h"
#include "world/places.h"

namespace interface {
namespace {

// colorHintLines remembers only the place it has just come from, so a ring of three or more places
// could lead it round without end. This depth ends such a walk, and a route of more than 30 links
// is not found.
constexpr int kLongestRoute = 30;

}  // namespace

void NavigationMap::Bind(Binder& bind) {
  bind.Field("contentObject", contentObject);
  bind.Field("backgroundObject", backgroundObject);
  bind.Field("rootNode", rootNode);
  bind.Field("hintLineColor", hintLineColor);
  bind.Field("debugModeIndicator", debugModeIndicator);
  bind.Field("scrollRectObject", scrollRectObject);
  bind.Field("taskEmblem", taskEmblem);
  bind.Handler("MoveScrollRect", this, &NavigationMap::MoveScrollRect);
}

// MoveScrollRect only stores a velocity, which is handed on here in each frame until the handler
// is called with another one.
void NavigationMap::Update() { ScrollWhilePressed(*scrollRectObject, scrollVelocity); }

// Looks only at direct children of the content object and builds a new list on each call, in the
// order of the children.
std::vector<MapElement*> NavigationMap::Elements() const {
  std::vector<MapElement*> elements;
  for (const Object* child : contentObject->children()) {
    if (auto* element = child->Get<MapElement>()) elements.push_back(element);
  }
  return elements;
}

// Compares the main locationIndex only, not through MatchesLocationIndex as Build does. The answer
// is null when no child has that index, so callers test it.
MapElement* NavigationMap::findElement(int locationIndex) const {
  const auto elements = Elements();
  const auto match = std::ranges::find(elements, locationIndex, &MapElement::locationIndex);
  return match == elements.end() ? nullptr : *match;
}

void NavigationMap::Build() {
  // Start also calls Build, so after an earlier explicit call this second one ends here.
  if (std::exchange(startCalled, true)) return;
  // Leaves before anything is hidden, which is how debug mode comes to show every place. The flag
  // therefore has to be set before the first Build.
  if (debugMode) return StartDebugMode();

  const int here = game->GetCurrentLocationIndex();
  const int hint = game->GetHintLocationIndex();
  taskEmblem->SetActive(hint >= 0);
  MapElement* currentLoc = nullptr;
  MapElement* hintLoc = nullptr;
  // The order of the tests matters. A place that is unvisited or out of reach gets no marker, and
  // where one place matches both here and hint, here wins; hintLoc then stays null and no route is
  // coloured.
  for (MapElement* element : Elements()) {
    if (!game->IsLocationVisited(element->locationIndex)) {
      element->object().SetActive(false);
    } else if (!game->IsLocationAccessible(element->locationIndex)) {
      element->Disable();
    } else if (element->MatchesLocationIndex(here)) {
      element->SetHereMode();
      currentLoc = element;
    } else if (element->MatchesLocationIndex(hint)) {
      element->SetHintMode();
      hintLoc = element;
    }
  }
  // Has to follow the loop, because the walk from the root passes only through places that are
  // still active.
  HideUnconnected();
  centerOnActiveElements(currentLoc, hintLoc);
}

void NavigationMap::HideUnconnected() {
  std::vector<MapElement*> connected;
  RecurseVisibilty(*rootNode, connected);
  for (MapElement* element : Elements()) {
    // A visited place with no chain of active places back to the root is hidden too.
    if (std::ranges::count(connected, element) == 0) element->object().SetActive(false);
    if (element->object().activeSelf()) continue;
    // A hidden place takes its lines with it, even those whose far end is still shown, so that no
    // line ends in nothing.
    for (const auto& link : element->mapLinks) {
      if (link.lineObject) link.lineObject->SetActive(false);
    }
  }
}

void NavigationMap::RecurseVisibilty(MapElement& node, std::vector<MapElement*>& result) const {
  // The result doubles as the set of places already seen, which ends the recursion where links run
  // both ways or form a ring.
  if (std::ranges::count(result, &node) > 0) return;
  result.push_back(&node);
  for (const auto& link : node.mapLinks) {
    MapElement* next = findElement(link.locationIndex);
    if (next && next->object().activeSelf()) RecurseVisibilty(*next, result);
  }
}

void NavigationMap::centerOnActiveElements(const MapElement* currentLoc, const MapElement* hintLoc) {
  // The hint takes precedence over the player's own place as the point to scroll to.
  if (const MapElement* focus = hintLoc ? hintLoc : currentLoc) {
    // The pivot is on the left edge, so half the width is added to reach the middle.
    const auto& rect = engine::UiRect::Of(focus->object());
    focusOnPoint(rect.anchoredPosition().x + rect.size().x / 2);
  }
  if (currentLoc && hintLoc) colorHintLines(*currentLoc, *hintLoc, -1, 0);
}

void NavigationMap::focusOnPoint(float x) {
  const float scale = backgroundObject->object().localScale().x;
  const float view = scrollRectObject->viewport().size().x;
  const float sheet = Required<engine::LayoutElement>(backgroundObject->object()).minWidth();
  // With scale 1, a view of 1000 and a sheet of 3000, x = 1200 gives 500 - 60 - 1200 = -760,
  // within the limits -2000 and 0. For x = 100 the result would be 340 and becomes 0. The outer
  // min comes last, so a sheet narrower than the view also stays at 0.
  const float shift = std::min(std::max(scale * (view / 2 - OFFSET - x), view - scale * sheet), 0.F);
  backgroundObject->SetAnchoredPosition({shift, backgroundObject->anchoredPosition().y});
}

// Searches depth first and colours the lines while returning from the target, so a dead end leaves
// no colour behind.
bool NavigationMap::colorHintLines(const MapElement& node, const MapElement& target, int prevIndex, int recurseDepth) {
  // Each entry resets the count, and the call that reaches the target is the last to do so. On the
  // way back each caller adds one: for A-B-C, B makes it 1 and A makes it 2.
  numHopsToHintLocation = 0;
  if (recurseDepth > kLongestRoute) return false;
  if (&node == &target) return true;
  for (const auto& link : node.mapLinks) {
    const MapElement* next = link.locationIndex == prevIndex ? nullptr : findElement(link.locationIndex);
    if (!next || !colorHintLines(*next, target, node.locationIndex, recurseDepth + 1)) continue;
    if (link.lineObject) Required<engine::Image>(*link.lineObject).color = hintLineColor;
    ++numHopsToHintLocation;
    return true;
  }
  return false;
}

void NavigationMap::OnActivateThumbnail(const MapElement& element) {
  // Refuses before the window is closed, so the map stays open in this case.
  if (game->GetCurrentLocationIndex() == world::Place::Pit) {
    engine::log::Warning(
        "Unable to switch location from scene 61 (Toy factory underground), Navigation map shouldn't be available here "
        "at all!");
    return;
  }
  Required<BaseDialogWindow>(object()).CloseDialog();
  game->SwitchToScene(element.locationIndex);
}

void NavigationMap::EnableDebugMode() {
  if (!bridge::Global::isCheatModeEnabled()) return;
  // Only sets the flag that Build reads; the elements learn of it in StartDebugMode.
  debugMode = true;
  debugModeIndicator->SetActive(true);
}

void NavigationMap::StartDebugMode() {
  for (MapElement* element : Elements()) element->EnableDebugMode();
}

}  // namespace interface
