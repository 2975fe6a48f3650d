// The names that nearly every interface component uses, without their headers.
#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Image;
class InputField;
class Label;
class LayoutElement;
class QuadRenderer;
class ScrollView;
class Slider;
class Toggle;
class UiRect;
}  // namespace engine

namespace bridge {
class IGameAPI;
}

namespace game {
class GameController;
}

namespace interface {

using engine::Binder;
using engine::Handle;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

}  // namespace interface
