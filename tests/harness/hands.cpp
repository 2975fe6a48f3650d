// A player's gestures on the shipped interface.
#include "harness/hands.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/camera.h"
#include "engine/find.h"
#include "engine/scenes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "interface/dialogs/dialog_window.h"
#include "interface/hud/panels.h"
#include "interface/inventory/held_item.h"
#include "interface/inventory/inventory_item.h"
#include "media/instantiator.h"

namespace harness {
namespace {

using engine::Object;
using engine::UiRect;
using engine::Vec2;
using interface::BaseDialogWindow;

// From a release to the last frame of the click that the filter makes of it.
constexpr int kClickFrames = 5;
// Longer than any panel or window takes to come or go.
constexpr double kAnimationSeconds = 0.25;
constexpr int kMostScrolls = 40;

engine::Affine DesignToScreen() {
  if (!engine::Camera::Main()) throw std::runtime_error("The game's picture is not on the screen");
  // The right-hand factor applies first: design to world, then world to screen. It is worked out
  // anew on each call, because the camera may have moved since the last one.
  return engine::Camera::Main()->WorldToScreen() * media::Instantiator::InstantiateParent()->toWorld();
}

// Searches depth first and skips an inactive object with everything below it. A path need not name
// every level: for "Panel/Ok" the search drops "Panel" once it is inside an object of that name,
// and then takes the first active "Ok" at any depth below.
Object* FindActive(Object& scope, std::string_view path) {
  if (!scope.activeInHierarchy()) return nullptr;
  const std::size_t slash = path.find('/');
  if (scope.name() == path) return &scope;
  if (scope.name() == path.substr(0, slash)) path.remove_prefix(slash + 1);
  for (Object* child : scope.children()) {
    if (Object* match = FindActive(*child, path)) return match;
  }
  return nullptr;
}

}  // namespace

Vec2 Hands::ScreenOf(Vec2 design) { return DesignToScreen()(design); }

Vec2 Hands::DesignOf(Vec2 screen) { return DesignToScreen().Inverse()(screen); }

Vec2 Hands::ScreenOf(const Object& control) { return UiRect::Of(control).screenRect().center(); }

Object* Hands::FindControl(std::string_view name) {
  // An open dialog confines the search to itself, so a control behind it counts as missing rather
  // than being pressed through the dialog.
  if (const auto dialog = BaseDialogWindow::GetActiveDialog()) return FindActive(dialog->object(), name);
  for (Object* top : engine::Scenes::TopObjects()) {
    if (Object* match = FindActive(*top, name)) return match;
  }
  return nullptr;
}

bool Hands::CanReach(const Object& control) {
  const Object* hit = engine::EventSystem::Raycast(ScreenOf(control));
  // The ray may hit a child, such as a label on a button, and that counts as the control.
  // Something else lying over the middle does not.
  return hit && hit->IsOrDescendsFrom(control);
}

bool Hands::UsesTouch() const { return !app_.platform().device.mousePresent; }

void Hands::TapScreen(Vec2 screen) {
  if (UsesTouch()) {
    app_.Tap(screen);
  } else {
    app_.Click(screen);
  }
  app_.Step(kClickFrames);
}

void Hands::DragScreen(Vec2 from, Vec2 to, int frames) {
  if (UsesTouch()) {
    app_.Swipe(from, to, frames);
  } else {
    app_.Drag(from, to, frames);
  }
  app_.Step(kClickFrames);
}

void Hands::Pinch(Vec2 middle, float from, float to) {
  constexpr int kSteps = 8;
  // Half the distance between the fingers, to either side of the middle. A pinch from 100 to 200
  // pixels starts 50 pixels out on both sides and ends 100 out, in eight steps.
  const auto reach = [&](int step) { return Vec2(glm::mix(from, to, static_cast<float>(step) / kSteps) / 2, 0); };
  app_.TouchDown(middle - reach(0), 0);
  app_.TouchDown(middle + reach(0), 1);
  for (int step = 1; step <= kSteps; ++step) {
    app_.TouchMove(middle - reach(step), 0);
    app_.TouchMove(middle + reach(step), 1);
  }
  app_.TouchUp(middle + reach(kSteps), 1);
  app_.TouchUp(middle - reach(kSteps), 0);
  app_.Step(kClickFrames);
}

Vec2 Hands::Uncover(Vec2 design) {
  // The middle of the design pixel, so that rounding cannot carry the tap into its neighbour.
  const Vec2 screen = ScreenOf(glm::floor(design) + 0.5F);
  if (engine::EventSystem::Raycast(screen)) SetPanelOpen(false);
  // The second ray is cast after the panel has been folded away, so whatever it hits cannot be
  // moved aside here. Throwing keeps the tap from landing on the interface instead of the picture.
  if (const Object* cover = engine::EventSystem::Raycast(screen)) {
    throw std::runtime_error(fmt::format("({}, {}) lies under {}", design.x, design.y, cover->path()));
  }
  return screen;
}

void Hands::Tap(Vec2 design) { TapScreen(Uncover(design)); }

void Hands::Hold(Vec2 design, const std::function<bool()>& enough) {
  const Vec2 screen = Uncover(design);
  if (UsesTouch()) {
    app_.TouchDown(screen);
  } else {
    app_.MoveMouse(screen);
    app_.MouseDown();
  }
  // The result is kept until the button or finger is up again. Throwing at once would leave it
  // pressed for whatever the test does next.
  const bool reached = app_.RunUntil(enough);
  if (UsesTouch()) {
    app_.TouchUp(screen);
  } else {
    app_.MouseUp();
  }
  app_.Step(kClickFrames);
  if (!reached) throw std::runtime_error(fmt::format("Holding ({}, {}) leads nowhere", design.x, design.y));
}

void Hands::Press(std::string_view control) {
  Object* found = nullptr;
  // A control may appear a little after the gesture that calls for it, so it gets half a second.
  // The predicate leaves the object in `found` for the press below.
  if (!app_.RunUntil([&] { return (found = FindControl(control)) != nullptr; }, 2 * kAnimationSeconds)) {
    throw std::runtime_error(fmt::format("There is no control '{}' to press", control));
  }
  Press(*found);
}

void Hands::Press(Object& control) {
  BringIntoReach(control);
  TapScreen(ScreenOf(control));
}

void Hands::BringIntoReach(Object& control) {
  const engine::Handle<Object> target = &control;
  const engine::Handle<engine::ScrollView> view = control.GetInParents<engine::ScrollView>();
  app_.Step();  // a window that has just been made is not laid out yet
  for (int scrolls = 0; scrolls < kMostScrolls; ++scrolls) {
    // A view that is still gliding would carry the control away between the check and the tap. If
    // it does not come to a stop, the loop ends and the error below is thrown.
    if (view && !app_.RunUntil([&] { return view->velocity == Vec2(0); })) break;
    if (CanReach(*target)) return;
    if (!view) {
      app_.Run(kAnimationSeconds / 4);
      continue;
    }
    const engine::Rect window = view->viewport().screenRect();
    // How far the content has to move to the right, limited so that the drag starts inside the
    // window. In a window 220 wide, a control 300 right of the middle gives -300, held to -100:
    // the finger goes from 100 right of the middle to the middle, and about 200 remain for later
    // rounds.
    const float way = std::clamp(window.center().x - ScreenOf(*target).x, -window.width / 2.2F, window.width / 2.2F);
    const Vec2 from = window.center() - Vec2(way, 0);
    DragScreen(from, window.center(), 30);
  }
  throw std::runtime_error(target->path() + " cannot be reached");
}

void Hands::SetPanelOpen(bool open) {
  // Without a bag button there is no panel to fold, and the call does nothing.
  if (!FindControl("BagButton")) return;
  const auto panel = engine::FindFirst<interface::BottomUI>();
  // A first press only puts a held item back.
  for (int presses = 0; presses < 2 && panel->IsVisible() != open; ++presses) Press("BagButton");
  app_.Run(kAnimationSeconds);
}

Object& Hands::RevealItem(int itemId) {
  SetPanelOpen(true);
  // The panel has to be open first, because BringIntoReach needs the element on the screen and not
  // under something else.
  for (const auto& item : engine::FindAll<interface::InventoryItem>()) {
    if (item->ItemId() != itemId) continue;
    BringIntoReach(item->object());
    return item->object();
  }
  throw std::runtime_error(fmt::format("Item {} is not in the inventory", itemId));
}

void Hands::PutItemBack(int itemId) {
  Object& item = RevealItem(itemId);
  // Asked after the panel has been opened, since opening it may already have put the item back.
  // Another press on an unselected item would take it in hand.
  if (item.Get<interface::InventoryItem>()->IsSelected()) Press(item);
}

void Hands::DragItem(int itemId, Vec2 design) {
  constexpr int kSteps = 6;
  const engine::Rect slot = UiRect::Of(RevealItem(itemId)).screenRect();
  // One slot's height above the slot, so that the finger leaves the slot upwards and draws the
  // item out with it.
  const Vec2 above = slot.center() + Vec2(0, slot.height);
  app_.TouchDown(slot.center());
  for (int step = 1; step <= kSteps; ++step) {
    app_.TouchMove(glm::mix(slot.center(), above, static_cast<float>(step) / kSteps));
  }
  app_.Run(kAnimationSeconds);

  const Vec2 held = engine::FindFirst<interface::SelectedInventoryItemController>()->GetSelectedItemScreenPosition();
  // The item floats at an offset from the finger, and the finger must stop short by that much.
  // With the finger at (200, 100) and the item at (200, 160), a target of (500, 400) puts the
  // finger at (500, 340).
  const Vec2 finger = ScreenOf(design) - (held - above);
  app_.TouchMove(finger);
  app_.Step(3);
  app_.TouchUp(finger);
  app_.Step(kClickFrames);
}

void Hands::DismissDialogs() {
  while (const auto dialog = BaseDialogWindow::GetActiveDialog()) {
    const auto gone = [&] { return !dialog; };
    // A dialog that is already on its way out gets time to go, so that no button is pressed on it.
    // The loop then looks again, as another dialog may be open behind it.
    if (app_.RunUntil(gone, kAnimationSeconds)) continue;
    // "Ok" is preferred to "No", and "Close" is the last resort; if that is missing too, Press
    // throws.
    Press(FindControl("Ok") ? "Ok" : FindControl("No") ? "No" : "Close");
    if (!app_.RunUntil(gone, 1)) throw std::runtime_error(dialog->object().path() + " does not close");
  }
}

}  // namespace harness
