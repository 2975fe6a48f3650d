// The outlines of the clickable spots.
#pragma once

#include <string>
#include <vector>

#include "painter/box.h"
#include "world/point.h"

namespace painter {

using Outline = std::vector<world::Point>;

inline constexpr int kMinSpotSize = 44;  // a fingertip

// The box within the picture, grown to a fingertip's size where it is smaller.
Outline OutlineOf(const Box& box);
// The same shape, as nearly as can be, with exactly `count` points.
Outline Resampled(Outline outline, size_t count);
world::Point MeanPoint(const Outline& outline);
// What makes the outline hard to hit; empty when nothing does.
std::string FaultOf(const Outline& outline);

}  // namespace painter
