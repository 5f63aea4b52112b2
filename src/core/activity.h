// The platform's activity indicator, with the timers that keep it from being left on.
#pragma once

#include <optional>

#include "core/vocabulary.h"

namespace quorin::core {

class Activity {
 public:
  explicit Activity(engine::Runtime& runtime) : runtime_(runtime) {}

  void progress_bar(bool on);

  // The wall clock when it was last switched on.
  std::optional<Millis> progress_bar_on_time;

 private:
  Task switch_off_after(Millis delay);

  engine::Runtime& runtime_;
  Scope scope_;
  Task safety_timer_;
};

}  // namespace quorin::core
