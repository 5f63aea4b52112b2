// The platform layer's everyday words, which all of the client uses without their namespace.
#pragma once

#include "engine/host/geometry.h"
#include "engine/scene/handle.h"
#include "engine/time/scheduler.h"
#include "engine/time/signal.h"

namespace quorin::engine {
class Button;
class Group;
class Image;
class Node;
class Runtime;
class Shape;
class Sprite;
class Stage;
class Text;
class TextField;
struct Touch;
}  // namespace quorin::engine

namespace quorin {

namespace easing = engine::easing;
using engine::Action, engine::Lifetime, engine::Listener, engine::Millis, engine::Scope, engine::Signal,
    engine::Task;
using engine::Anchor, engine::Color, engine::Point, engine::Rect, engine::Size;
using engine::Button, engine::Group, engine::Image, engine::Node, engine::Shape, engine::Sprite, engine::Text;
using engine::Handle, engine::Stage, engine::TextField, engine::Touch;

}  // namespace quorin
