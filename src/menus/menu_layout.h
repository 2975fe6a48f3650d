// Two small helpers for laying a menu out.
#pragma once

#include <vector>

#include "menus/fwd.h"

namespace menus {

// Enlarges a 16:9 background so that it covers a wider parent too.
class MainMenuBackgroundScaler final : public engine::Component {
 public:
  static constexpr float ASPECT_16_9 = 16.F / 9;

 private:
  void Update() override;
};

// Hides an image while any of some other objects shows.
class MutuallyExclusiveImage final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void Update() override;

  std::vector<Handle<Object>> targets;
  Handle<engine::Image> self;
  bool controlChildren = false;  // the images of the direct children follow
};

}  // namespace menus
