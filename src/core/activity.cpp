/*
 * Shows or hides the platform's indicator at once, and backs either change with a timer that hides
 * it later: five seconds after it is shown, two seconds after it is hidden.
 */
#include "core/activity.h"

#include "engine/runtime.h"

namespace quorin::core {
namespace {

constexpr Millis safety_time = 5000;
constexpr Millis second_switch_off = 2000;

}  // namespace

void Activity::progress_bar(bool on) {
  runtime_.set_activity_indicator(on);
  if (on) {
    progress_bar_on_time = runtime_.host.clock.wall();
    safety_timer_ = switch_off_after(safety_time);
  } else {
    safety_timer_.cancel();
    switch_off_after(second_switch_off);
  }
}

Task Activity::switch_off_after(Millis delay) {
  return runtime_.scheduler.after(scope_, delay, [this] { runtime_.set_activity_indicator(false); });
}

}  // namespace quorin::core
