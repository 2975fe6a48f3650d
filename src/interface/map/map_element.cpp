// The parts of a map.
#include "interface/map/map_element.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/animator.h"
#include "engine/binder.h"
#include "engine/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"
#include "interface/hud/availability.h"
#include "interface/map/navigation_map.h"

namespace interface {
namespace {

using engine::UiRect;

// The anchored position is that of the pivot, and the rectangle's centre is relative to it. A
// place of 100 by 60 with its pivot at the bottom left and at (200, 100) has its middle at (250,
// 130). Two middles compare only if the places share parent and anchors.
Vec2 MiddleOf(const MapElement& place) {
  const UiRect& rect = UiRect::Of(place.object());
  return rect.anchoredPosition() + rect.rect().center();
}

}  // namespace

void MapElement::Bind(Binder& bind) {
  bind.Field("locationIndex", locationIndex);
  bind.Field("locationImageObject", locationImageObject);
  bind.Field("playerLocationOverlay", playerLocationOverlay);
  bind.Field("goalOverlay", goalOverlay);
  bind.Field("animator", animator);
  bind.Field("alternateLocations", alternateLocations);
  bind.Field("locationNameLabel", locationNameLabel);
  bind.Field("thumbnails", thumbnails_);
  bind.Handler("OnActivate", this, &MapElement::OnActivate);
}

void MapElement::OnCreate() {
  playerLocationOverlay->SetActive(false);
  goalOverlay->SetActive(false);
}

// Only the places that are shown get this far, so only their pictures are loaded.
void MapElement::Start() {
  // Both names use three digits: location 12 has the key LocationName_012 and the picture 012 in
  // the thumbnails folder.
  locationNameLabel->SetKey(fmt::format("LocationName_{:03}", locationIndex));
  locationImageObject->sprite = engine::Resources::LoadTexture(fmt::format("{}/{:03}", thumbnails_, locationIndex));
}

void MapElement::OnActivate() {
  if (debugMode) return OnDebugActivate();
  // The result is used unchecked, so a place must sit somewhere below a NavigationMap.
  object().GetInParents<NavigationMap>()->OnActivateThumbnail(*this);
}

void MapElement::SetHereMode() { animator->SetBool(HERE_ANI_PARAM, true); }

void MapElement::SetHintMode() { animator->SetBool(HINT_ANI_PARAM, true); }

bool MapElement::MatchesLocationIndex(int index) const {
  // One place can stand for several locations: with index 12 and alternates 13 and 14, it matches
  // all three.
  return index == locationIndex || std::ranges::count(alternateLocations, index) > 0;
}

void MapElement::Disable() {
  SetAvailable(object(), false);
  locationNameLabel->object().parent()->SetActive(false);
}

// Works as a switch. With everything visible, a click on a place leaves only it, its direct
// neighbours and their lines; as soon as a place is hidden, the next click brings all back.
void MapElement::OnDebugActivate() {
  const Object& sheet = *object().parent();
  const auto places = sheet.GetAllInChildren<MapElement>();
  const bool showAll =
      std::ranges::any_of(places, [](const MapElement* place) { return !place->object().activeSelf(); });
  for (MapElement* place : places) {
    // mapLinks is filled by MapLine::OnCreate at both ends of a line, so neighbours are found
    // whichever end was named first.
    const bool neighbour = std::ranges::count(mapLinks, place->locationIndex, &MapLink::locationIndex) > 0;
    place->object().SetActive(showAll || neighbour || place == this);
  }
  const Object* lines = sheet.Find("Links");
  if (!lines) return;
  for (Object* line : lines->children()) {
    // Lines are compared by object identity, so each must be a direct child of "Links" to be found
    // here.
    const bool own = std::ranges::any_of(mapLinks, [&](const MapLink& link) { return link.lineObject.get() == line; });
    line->SetActive(showAll || own);
  }
}

void MapLine::Bind(Binder& bind) {
  bind.Field("from", from_);
  bind.Field("to", to_);
}

void MapLine::OnCreate() {
  const auto* map = object().GetInParents<NavigationMap>();
  MapElement* from = map ? map->findElement(from_) : nullptr;
  MapElement* to = map ? map->findElement(to_) : nullptr;
  // Thrown before either place is changed, so a wrong index leaves no link with one end.
  if (!from || !to) throw engine::ContentError(fmt::format("The map has no places {} and {} to link", from_, to_));
  from->mapLinks.push_back({to_, &object()});
  to->mapLinks.push_back({from_, &object()});

  const Vec2 way = MiddleOf(*to) - MiddleOf(*from);
  UiRect& rect = UiRect::Of(object());
  // The line is placed by its middle and turned below, which fits only if its pivot is at its
  // centre.
  rect.SetAnchoredPosition(MiddleOf(*from) + way / 2.F);
  // It ends at the thumbnails' edges, or it would show through a faded one.
  const Vec2 covered = UiRect::Of(from->object()).size() / glm::max(glm::abs(way), 1.F);
  // Half a thumbnail is hidden at each end, a whole one in total, and the axis with the smaller
  // share is where the line leaves it. For a way of (300, 400) and a size of 100 by 60 the shares
  // are 0.33 and 0.15, so 500 shrinks to 425. The lower bound of 1 avoids dividing by zero on
  // level or upright lines. The size of the first place serves for both ends.
  rect.SetSizeDelta({glm::length(way) * (1 - std::min(covered.x, covered.y)), rect.sizeDelta().y});
  object().SetLocalRotation(glm::degrees(std::atan2(way.y, way.x)));
}

void MapContentFitter::Bind(Binder& bind) {
  bind.Field("layoutElement", layoutElement);
  bind.Field("contentObject", contentObject);
  bind.Field("padding", padding);
  bind.Field("minWidth", minWidth);
}

void MapContentFitter::Fit() {
  float width = 0;
  for (const Object* child : contentObject->children()) {
    const auto* rect = child->Get<UiRect>();
    // Only children anchored to the left edge count, as their positions are measured from there.
    // One that stretches with the content would feed the width back into itself.
    if (!child->activeSelf() || !rect || rect->anchorMax().x != 0) continue;
    width = std::max(width, rect->anchoredPosition().x + rect->size().x);
  }
  // With right ends at 640 and 900 and a padding of 50 the width is 950, or minWidth if that is
  // larger. With no child to measure, the padding alone is compared.
  width = std::max(width + padding, minWidth);
  if (width != layoutElement->minWidth()) layoutElement->SetMinWidth(width);
}

}  // namespace interface
