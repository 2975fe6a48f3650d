// Repeats the location's background in the margins of the screen that lie outside the safe area.
#pragma once

#include <array>

#include "bridge/game_listener.h"
#include "engine/texture.h"
#include "interface/fwd.h"

namespace interface {

// Each quad's parent lies at an edge of the safe area and is as large as the screen, pointing outwards.
class UltrawideFiller final : public bridge::BaseGameListener {
 public:
  void Bind(Binder& bind) override;

  void OnLocationInitialised() override { Hide(); }
  void OnSceneBackgroundSet(const engine::TexturePtr&) override { Fill(); }

 private:
  void OnCreate() override { Fill(); }
  void Update() override { Fill(); }
  void LateUpdate() override { Fill(); }

  void Fill();
  void Hide();
  engine::TexturePtr FindBackground() const;
  auto Quads() const { return std::array{left, right, bottom, bottomLeft, bottomRight}; }

  Handle<engine::QuadRenderer> left, right, bottom, bottomLeft, bottomRight;
  engine::Rect prevSafeArea;
};

}  // namespace interface
