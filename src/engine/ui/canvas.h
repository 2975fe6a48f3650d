// The root of an interface: it covers the screen, scales what lies below it, and draws that in hierarchy order.
//
//   <Object name="Canvas"><Rect/><Canvas reference="1024 768" match="expand" depth="10"/> ... </Object>
//
// match: expand (the canvas is at least the reference size both ways), height or width (exactly that one).
// World coordinates below a canvas are screen pixels. Canvases do not nest.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/layer.h"

namespace engine {

class Graphic;
class UiRect;

// Runs the layout groups and fitters now, if anything changed since they last ran.
void UpdateLayout();
// For whatever changes a size.
void InvalidateLayout();

// Colours, and may shield from the pointer, everything on and below its object while it is running.
class Tinter {
 public:
  virtual Color tint() const = 0;
  virtual bool LetsPointerThrough() const { return false; }

 protected:
  ~Tinter() = default;
};

// <CanvasGroup alpha="1" interactable="true" blocksRaycasts="true"/>
class CanvasGroup final : public Component, public Tinter {
 public:
  void Bind(Binder& bind) override;
  Color tint() const override { return {1, 1, 1, alpha}; }
  bool LetsPointerThrough() const override { return !blocksRaycasts; }

  float alpha = 1;
  bool interactable = true;    // off: the controls below do not react
  bool blocksRaycasts = true;  // off: the pointer goes through everything below, whatever the alpha
};

// <Mask/>: what lies on and below its object is drawn and hit only within its rectangle.
class Mask : public Component {};

class Canvas final : public Layer {
 public:
  enum class Match { Expand, Height, Width };

  void Bind(Binder& bind) override;
  void Draw(DrawList& list) override;

  // Screen pixels to a canvas unit.
  float scaleFactor() const;
  // In canvas units.
  Vec2 size() const;
  // The topmost graphic at a screen position that takes the pointer.
  Graphic* Raycast(Vec2 position);

  Vec2 reference{1024, 768};
  Match match = Match::Expand;

 private:
  friend struct CanvasSystem;

  // What the tinters and masks above a graphic come to. The first scope is the canvas itself.
  struct Scope {
    std::size_t outer = 0;
    const Tinter* tinter = nullptr;
    const UiRect* mask = nullptr;
    Color color;  // these two as of the last drawing
    Rect clip;
  };
  struct Entry {
    Graphic* graphic;
    const UiRect* rect;
    std::size_t scope = 0;
  };

  void OnCreate() override;
  void CoverScreen();
  void Index();
  void Collect(const Object& object, std::size_t scope);
  bool Reaches(std::size_t scope, Vec2 position) const;

  std::vector<Scope> scopes_;
  std::vector<Entry> entries_;
  std::uint64_t indexed_ = ~std::uint64_t{0};  // the scenes' revision that the two lists show
};

}  // namespace engine
