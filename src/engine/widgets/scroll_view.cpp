#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/stage.h"

namespace quorin::engine {
namespace {

constexpr double drag_threshold = 5;
constexpr double edge_resistance = 0.35;  // How much of the finger's way the content follows beyond its end.
constexpr double friction = 0.997;        // The speed left after a millisecond.
constexpr double resting_speed = 0.02;
constexpr double catching_speed = 0.2;  // A touch on a list moving faster stops it, and presses nothing.
constexpr Millis spring_time = 300;
constexpr Millis wheel_time = 120;
constexpr double wheel_share = 0.18;  // Of the window, for one notch.

}  // namespace

ScrollView::ScrollView(Stage& stage, const Rect& frame)
    : Group(stage), window_{0, 0, frame.width, frame.height}, content_(add_group()) {
  set_clip(window_).move_to(frame.x, frame.y);
  on_touch([this](const Touch& touch) {
    if (has_focus()) drag(touch);
    return true;
  });
}

double ScrollView::content_height() const {
  return content_height_ ? *content_height_ : content_->own_bounds().bottom();
}

double ScrollView::max_offset() const {
  return std::max(content_height() - window_.height, 0.0);
}

void ScrollView::scroll_to(double offset, Millis time) {
  if (has_focus()) return;  // The finger has the say.
  motion_.cancel();
  coasting_ = false;
  target_ = std::clamp(offset, 0.0, max_offset());
  if (time <= 0) return set_offset(target_);
  motion_ = stage().scheduler().tween(
      lifetime(), {.time = time, .easing = easing::out_quad},
      [this, from = this->offset()](double t) { set_offset(std::lerp(from, target_, t)); });
}

bool ScrollView::intercept(const Touch& touch) {
  if (locked_ || touch.over()) return false;
  const bool caught = touch.began() && coasting_ && std::abs(speed_) > catching_speed;
  if (!caught && (touch.position - touch.start).length() <= drag_threshold) return false;
  finger_y_ = from_screen(touch.start).y;
  track_speed();
  return true;
}

bool ScrollView::scroll_by_wheel(double notches) {
  const double from = motion_.pending() && !coasting_ ? target_ : offset();
  if (!locked_) scroll_to(from - notches * wheel_share * window_.height, wheel_time);
  return true;
}

// The gaps between the children scroll too.
bool ScrollView::pick_self(Point own, std::vector<Handle<Node>>& found) {
  Group::pick_self(own, found);
  return true;
}

void ScrollView::drag(const Touch& touch) {
  if (touch.over()) {
    release_focus();
    return coast();
  }
  const double y = from_screen(touch.position).y;
  const double pulled = std::exchange(finger_y_, y) - y;
  set_offset(offset() + pulled * (overshoot() * pulled > 0 ? edge_resistance : 1));
}

void ScrollView::track_speed() {
  speed_ = 0;
  coasting_ = false;
  const Scheduler& clock = stage().scheduler();
  motion_.replace(each_frame([this, &clock, then = clock.now(), was = offset()]() mutable {
    const auto elapsed = static_cast<double>(clock.now() - std::exchange(then, clock.now()));
    if (elapsed > 0) speed_ = std::lerp(speed_, (offset() - std::exchange(was, offset())) / elapsed, 0.6);
    if (!has_focus()) coast();
  }));
}

void ScrollView::coast() {
  coasting_ = true;
  const Scheduler& clock = stage().scheduler();
  motion_.replace(each_frame([this, &clock, then = clock.now()]() mutable {
    if (overshoot() != 0 || std::abs(speed_) < resting_speed) return scroll_to(offset(), spring_time);
    const auto elapsed = static_cast<double>(clock.now() - std::exchange(then, clock.now()));
    speed_ *= std::pow(friction, elapsed);
    set_offset(offset() + speed_ * elapsed);
  }));
}

// How far the content stands beyond an end: negative at the top.
double ScrollView::overshoot() const {
  return offset() - std::clamp(offset(), 0.0, max_offset());
}

void ScrollView::set_offset(double offset) {
  content_->set_y(-offset);
  scrolls_.emit();
}

}  // namespace quorin::engine
