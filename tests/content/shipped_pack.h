// The pack that the build painted, read through the engine as the game reads it.
#pragma once

#include <gmock/gmock.h>

#include "engine/resources.h"
#include "support/app.h"
#include "world/outlines.h"

class ShippedPack : public testing::Test {
 protected:
  static world::Outlines LoadOutlines() {
    return world::ReadOutlines(engine::Resources::LoadText("world/outlines").value_or(""),
                               engine::Resources::LoadText("world/pieces").value_or(""));
  }

  support::App app_{std::filesystem::path(OMBREL_CONTENT)};
};
