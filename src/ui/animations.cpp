/*
 * Builds a colour fade and an endless spin from the engine's tweens.
 */
#include "ui/animations.h"

#include "engine/scene/stage.h"

namespace quorin::ui {

Task colorTransition(Node& object, Color from, Color to, engine::Timing timing, Action on_complete) {
  const auto step = [&object, from, to](double t) { object.set_color(from.towards(to, t)); };
  return object.stage().scheduler().tween(object.lifetime(), timing, step, std::move(on_complete));
}

void tran(Node& object) {
  // Each turn starts the next on completion, aiming 360 beyond the rotation reached by then.
  object.animate(
      {.time = 1000, .rotation = object.rotation() + 360, .on_complete = [&object] { tran(object); }});
}

}  // namespace quorin::ui
