/*
 * Follows one finger from beginning to end and brings each phase to the nodes. The beginning
 * collects the nodes it reaches in reached_; later phases go to the focus, or to what lies under
 * the finger while nothing has it. Before a later phase is delivered, the nodes in reached_ may
 * take the touch over. A finger that ends without straying or being taken over becomes a tap.
 */
#include "engine/input/touch_router.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace quorin::engine {
namespace {

constexpr double tap_slop = 12;  // How far a tapping finger may roll.

}  // namespace

void TouchRouter::route(const FingerEvent& finger) {
  // A new beginning first cancels a touch still open; later phases without a beginning are
  // dropped.
  if (finger.phase == Phase::began) cancel();
  else if (!down_) return;

  const bool began = finger.phase == Phase::began;
  touch_ = {.phase = finger.phase,
            .position = finger.position,
            .start = began ? finger.position : touch_.start,
            .time = stage_.scheduler().now(),
            .clicks = began ? finger.clicks : touch_.clicks};
  down_ = !touch_.over();
  if (touch_.began()) begin();
  else go_on();
}

void TouchRouter::route(const WheelEvent& wheel) const {
  for (const auto& node : stage_.pick(wheel.position)) {
    if (node && node->scroll_by_wheel(wheel.notches)) return;
  }
}

void TouchRouter::cancel() {
  if (down_) route(FingerEvent{Phase::cancelled, touch_.position});
}

void TouchRouter::begin() {
  stage_.focus = {};
  may_tap_ = true;
  reached_.clear();
  for (const auto& node : stage_.pick(touch_.position)) {
    if (!node) continue;
    reached_.push_back(node);
    if (!node->deliver(touch_)) continue;
    // The node that handles the touch hides those behind it, but its ancestors still join the
    // list, to intercept and to be tapped.
    for (Group* above = node ? node->parent() : nullptr; above; above = above->parent())
      reached_.emplace_back(*above);
    break;
  }
  offer_to_interceptors();
}

void TouchRouter::go_on() {
  // Stays cleared until the next beginning, so a finger that strays 13 units and comes back makes
  // no tap.
  if ((touch_.position - touch_.start).length() > tap_slop) may_tap_ = false;
  offer_to_interceptors();

  if (Node* focus = stage_.focus.get()) {
    focus->deliver(touch_);
  } else {
    for (const auto& node : stage_.pick(touch_.position)) {
      if (node && node->deliver(touch_)) break;
    }
  }

  if (touch_.over()) stage_.focus = {};
  if (touch_.ended() && may_tap_) tap();
}

void TouchRouter::offer_to_interceptors() {
  for (const auto& node : reached_) {
    if (!node || node->has_focus() || !node->intercept(touch_)) continue;
    Touch cancelled = touch_;
    cancelled.phase = Phase::cancelled;
    // The old focus hears of the cancellation before the focus moves on.
    if (Node* loser = stage_.focus.get()) loser->deliver(cancelled);
    stage_.focus = node;
    may_tap_ = false;
    return;
  }
}

void TouchRouter::tap() const {
  for (const auto& node : reached_) {
    if (node && node->showing() && node->deliver_tap()) return;
  }
}

}  // namespace quorin::engine
