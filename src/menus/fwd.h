// The names that nearly every front-end component uses, without their headers.
#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class Dropdown;
class Image;
class Label;
class Slider;
class VideoPlayer;
}  // namespace engine

namespace menus {

using engine::Binder;
using engine::Handle;
using engine::Object;

}  // namespace menus
