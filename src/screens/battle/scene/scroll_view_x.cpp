/*
 * Moves the field by drag, by coasting after it and by timed glide, all of which end in
 * scroll_to(), so the backdrops keep in step. A new touch cancels a glide, and a glide cancels the
 * task that samples or coasts.
 */
#include "screens/battle/scene/scroll_view_x.h"

#include <cmath>
#include <utility>

namespace quorin::battle {
namespace {

constexpr double throw_share = 1.0 / 3;  // Of the finger's speed, with which the field coasts on.
constexpr double friction = 0.85;        // Each frame.
constexpr double resting_velocity = 0.01;
constexpr Millis glide_time = 100;

}  // namespace

ScrollViewX::ScrollViewX(Stage& stage, ui::Kit& kit) : View(stage, kit) {
  on_touch([this](const Touch& event) {
    touch(event);
    return true;
  });
}

bool ScrollViewX::scroll_by(double step) {
  const double target = x() + step;
  // Both ends are excluded: with W = 1000, a step of -10 from -990 is refused and the field stays
  // there.
  if (target <= -W || target >= 0) return false;
  scroll_to(target);
  return true;
}

void ScrollViewX::automatic_slide_bg(double step, Action on_arrival) {
  const double from = std::floor(x());
  const double to = from - step;
  // A refused glide does not call on_arrival.
  if (bg_trans_.pending() || to < -W || to > 0) return;
  each_frame_.cancel();
  bg_trans_ = stage().scheduler().tween(
      lifetime(), {glide_time}, [=, this](double t) { scroll_to(std::lerp(from, to, t)); },
      std::move(on_arrival));
}

void ScrollViewX::touch(const Touch& touch) try {
  if (touch.began()) {
    prevPos_ = touch.position.x;
    prev_x_.reset();
    velocity_ = 0;
    bg_trans_.cancel();
    each_frame_.replace(each_frame([this] { trackVelocity(); }));
    take_focus();
  } else if (has_focus() && touch.moved()) {
    // The finger's last position advances only with the field, so a refused move is counted into
    // the next one.
    if (scroll_by(touch.position.x - prevPos_)) prevPos_ = touch.position.x;
    dragged.emit();
  } else if (has_focus()) {
    // The first coasting step is then timed from the release.
    lastTime_ = touch.time;
    each_frame_.replace(each_frame([this] { coast(); }));
  }
} catch (...) {
  errors_.report("scrollView:touch");
}

void ScrollViewX::trackVelocity() {
  const double dt = time_passed();
  // 30 points in 10 ms give a velocity of 1.
  if (prev_x_ && dt > 0) velocity_ = throw_share * (x() - *prev_x_) / dt;
  prev_x_ = x();
}

void ScrollViewX::coast() {
  if (std::abs(velocity_) < resting_velocity) return each_frame_.cancel();
  // From 1, the velocity falls below the resting limit after 29 frames.
  velocity_ *= friction;
  scroll_by(velocity_ * time_passed());
}

void ScrollViewX::scroll_to(double x) {
  set_x(x);
  for (const auto& [layer, ratio] : backdrops_) layer->set_x(ratio * x);
}

double ScrollViewX::time_passed() {
  const Millis now = stage().scheduler().now();
  // Reading also restarts the interval, so call it once a frame.
  return static_cast<double>(now - std::exchange(lastTime_, now));
}

}  // namespace quorin::battle
