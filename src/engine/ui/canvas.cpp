// Lays the canvases out when something changed, and keeps a flat list of each one's graphics for drawing and hitting.
#include "engine/ui/canvas.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/application.h"
#include "engine/binder.h"
#include "engine/find.h"
#include "engine/guard.h"
#include "engine/localization.h"
#include "engine/scenes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// Sizes flow down (a group that fills) and up (a fitter), so a layout is repeated until it rests.
constexpr int kMostLayoutPasses = 6;

// Calls Place on the way down the tree, and Fit and Arrange on the way back up, so an object is
// fitted to children already laid out in this pass. The fitter goes before the group. If an object
// has several, the last running fitter and the first running group count.
void LayOut(const Object& object) {
  LayoutGroup* group = nullptr;
  ContentFitter* fitter = nullptr;
  for (Component* component : object.components()) {
    if (!component->running()) continue;
    if (auto* rect = dynamic_cast<UiRect*>(component)) {
      rect->Place();
    } else if (auto* asFitter = dynamic_cast<ContentFitter*>(component)) {
      fitter = asFitter;
    } else if (!group) {
      group = dynamic_cast<LayoutGroup*>(component);
    }
  }
  for (const Object* child : object.children()) {
    if (child->activeSelf()) LayOut(*child);
  }
  if (fitter) fitter->Fit();
  if (group) group->Arrange();
}

}  // namespace

struct CanvasSystem {
  CanvasSystem() {
    Application::Current().OnPhase(Phase::PointerEvents, [this] { Refresh(); });
    Application::Current().OnPhase(Phase::Layout, [this] { Refresh(); });
  }

  // Does nothing unless InvalidateLayout was called or one of the three inputs changed, so it may
  // be called freely.
  void Refresh() {
    const Inputs now{Scenes::Revision(), Localization::Revision(), Screen::Size()};
    if (std::exchange(seen, now) != now) invalid = true;
    if (!invalid) return;
    const auto canvases = FindAll<Canvas>();
    // The flag is cleared before a pass, so an InvalidateLayout during that pass asks for another
    // one. The loop ends when a pass leaves the flag down.
    for (int pass = 0; pass < kMostLayoutPasses && std::exchange(invalid, false); ++pass) {
      for (const auto& canvas : canvases) {
        Guarded(canvas.get(), [&] {
          canvas->CoverScreen();
          LayOut(canvas->object());
        });
      }
    }
    // A layout that still has not settled after the last pass is left as it is until something
    // changes again.
    invalid = false;
  }

  struct Inputs {
    std::uint64_t scenes = 0;
    int language = 0;
    Vec2 screen{0};

    bool operator==(const Inputs&) const = default;
  };
  Inputs seen;
  bool invalid = true;
};

void UpdateLayout() { Service<CanvasSystem>().Refresh(); }

void InvalidateLayout() { Service<CanvasSystem>().invalid = true; }

void CanvasGroup::Bind(Binder& bind) {
  bind.Field("alpha", alpha);
  bind.Field("interactable", interactable);
  bind.Field("blocksRaycasts", blocksRaycasts);
}

void Canvas::Bind(Binder& bind) {
  Layer::Bind(bind);
  bind.Field("reference", reference);
  bind.Choice("match", match, {"expand", "height", "width"});
}

// With a screen of 1920 x 1080 and a reference of 1024 x 768 the ratios are 1.875 and 1.406.
// Expand takes the smaller, which makes the canvas about 1365 x 768 units. A factor that is not
// above zero, as from a screen without size, becomes 1 because size() divides by it.
float Canvas::scaleFactor() const {
  const Vec2 ratio = Screen::Size() / reference;
  const float factor = match == Match::Width ? ratio.x : match == Match::Height ? ratio.y : std::min(ratio.x, ratio.y);
  return factor > 0 ? factor : 1;
}

Vec2 Canvas::size() const { return Screen::Size() / scaleFactor(); }

void Canvas::OnCreate() {
  Service<CanvasSystem>();  // first, so that the pointer meets a fresh layout
  EventSystem::Start();
  CoverScreen();
}

void Canvas::CoverScreen() {
  UiRect& rect = UiRect::Of(object());
  const Vec3 scale(scaleFactor(), scaleFactor(), 1);
  if (object().localScale() != scale) object().SetLocalScale(scale);
  rect.SetAnchors(Vec2(0.5F), Vec2(0.5F));
  rect.SetAnchoredPosition(Screen::Size() * rect.pivot());
  rect.SetSizeDelta(size());
}

// Rebuilds both lists when the scenes' revision has moved on. They hold plain pointers into the
// hierarchy, so Draw and Raycast call this before they touch them.
void Canvas::Index() {
  if (const std::uint64_t revision = Scenes::Revision(); std::exchange(indexed_, revision) != revision) {
    scopes_.assign(1, {});
    entries_.clear();
    Collect(object(), 0);
  }
}

// Walks depth first, so entries_ ends up in drawing order. The scope is passed by value, which
// keeps a tinter or mask on one child from reaching its siblings.
void Canvas::Collect(const Object& object, std::size_t scope) {
  const std::size_t firstEntry = entries_.size();
  for (Component* component : object.components()) {
    if (!component->running()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component)) {
      entries_.push_back({graphic, &UiRect::Of(object)});
    } else if (const auto* tinter = dynamic_cast<Tinter*>(component)) {
      // The exchange makes the new scope current and keeps the former one as its outer. Starting
      // in scope 0, a canvas group gets index 1 with outer 0, and a mask on the same object index
      // 2 with outer 1.
      scopes_.push_back({.outer = std::exchange(scope, scopes_.size()), .tinter = tinter});
    } else if (dynamic_cast<Mask*>(component)) {
      scopes_.push_back({.outer = std::exchange(scope, scopes_.size()), .mask = &UiRect::Of(object)});
    }
  }
  // Done after the loop so that a tinter or mask covers its own object's graphics even when it
  // stands after them among the components.
  for (std::size_t i = firstEntry; i < entries_.size(); ++i) entries_[i].scope = scope;
  for (const Object* child : object.children()) {
    if (child->activeSelf()) Collect(*child, scope);
  }
}

void Canvas::Draw(DrawList& list) {
  Index();
  const Rect screen{0, 0, list.screenSize().x, list.screenSize().y};
  scopes_.front().clip = screen;
  // One forward pass is enough, because a scope's outer always has a lower index.
  for (Scope& scope : scopes_ | std::views::drop(1)) {
    const Scope& outer = scopes_[scope.outer];
    scope.color = scope.tinter ? outer.color * scope.tinter->tint() : outer.color;
    scope.clip = scope.mask ? outer.clip.Intersection(scope.mask->screenRect()) : outer.clip;
  }
  for (const Entry& entry : entries_) {
    const Scope& scope = scopes_[entry.scope];
    const Color color = scope.color * entry.graphic->color;
    // Skipped for drawing only: Raycast does not look at the alpha, so an unseen graphic can still
    // take the pointer.
    if (color.a <= 0) continue;
    if (scope.clip == screen) {
      entry.graphic->Draw(list, entry.rect->rect(), color);
    } else if (const Rect shown = scope.clip.Intersection(entry.rect->screenRect()); shown.width * shown.height > 0) {
      list.PushClip(scope.clip);
      entry.graphic->Draw(list, entry.rect->rect(), color);
      list.PopClip();
    }
  }
}

Graphic* Canvas::Raycast(Vec2 position) {
  Index();
  // Backwards, since later entries are drawn over earlier ones. The rectangle is tested in the
  // graphic's own coordinates.
  for (const Entry& entry : entries_ | std::views::reverse) {
    if (entry.graphic->raycastTarget && entry.rect->rect().Contains(entry.rect->ToLocal(position)) &&
        Reaches(entry.scope, position)) {
      return entry.graphic;
    }
  }
  return nullptr;
}

// Climbs from the innermost scope to the canvas; one tinter that lets the pointer through, or one
// mask that does not contain the position, is enough to refuse. Scopes above 0 have either a
// tinter or a mask, so without a tinter the mask is there.
bool Canvas::Reaches(std::size_t scope, Vec2 position) const {
  for (; scope != 0; scope = scopes_[scope].outer) {
    const Scope& around = scopes_[scope];
    if (around.tinter ? around.tinter->LetsPointerThrough() : !around.mask->screenRect().Contains(position)) {
      return false;
    }
  }
  return true;
}

}  // namespace engine
