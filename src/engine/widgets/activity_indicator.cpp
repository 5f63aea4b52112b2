#include "engine/widgets/activity_indicator.h"

#include "engine/scene/stage.h"

namespace quorin::engine {
namespace {

constexpr int spokes = 12;
constexpr double spoke_angle = 360.0 / spokes;
constexpr Millis spoke_time = 80;

}  // namespace

ActivityIndicator::ActivityIndicator(Stage& stage) : Group(stage) {
  const double unit = stage.area().height / 100;
  add_rect(stage.area(), Color::transparent)->swallow_touches();

  auto badge = add_group();
  badge->move_to(stage.area().centre());
  badge->add_rect(Rect::around({}, {16 * unit, 16 * unit}), {0, 0, 0, 160}, 2.5 * unit);
  auto ring = badge->add_group();
  for (int i = 1; i <= spokes; ++i) {
    auto arm = ring->add_group();
    arm->add_rect({-0.5 * unit, -5.2 * unit, unit, 2.6 * unit}, Color::white, unit);
    arm->set_rotation(i * spoke_angle).set_alpha(static_cast<double>(i) / spokes);
  }
  every(spoke_time, [ring] { ring->set_rotation(ring->rotation() + spoke_angle); });

  // Most waits are over in a moment, and should not flash.
  badge->set_alpha(0).animate({.time = 150, .delay = 150, .alpha = 1});
}

}  // namespace quorin::engine
