// Timers, frame events and transitions. They run on frame boundaries, never in the frame that started them.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/host/clock.h"
#include "engine/time/easing.h"
#include "engine/time/lifetime.h"

namespace quorin::engine {

using Action = std::function<void()>;

// Called inside a catch block, with the kind of callback that threw.
using FailureHandler = std::function<void(std::string_view label)>;

// A pending timer or a running transition. Letting go of it changes nothing: its owner ends it.
class Task {
 public:
  Task() = default;

  bool pending() const;
  void cancel() const;

  // Cancels the task held, and holds `next`.
  void replace(Task next);

 private:
  friend class Scheduler;
  struct Entry;
  explicit Task(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}

  std::weak_ptr<Entry> entry_;
};

struct Timing {
  Millis time = 500;
  Millis delay = 0;
  Easing easing = easing::linear;
};

class Scheduler {
 public:
  explicit Scheduler(FailureHandler on_failure) : on_failure_(std::move(on_failure)) {}

  // The time of this frame since the start, not counting time spent suspended.
  Millis now() const { return now_; }

  Task after(Lifetime owner, Millis delay, Action action);
  // Keeps its rhythm, but fires at most once a frame.
  Task every(Lifetime owner, Millis period, Action action);
  Task each_frame(Lifetime owner, Action action) { return every(std::move(owner), 0, std::move(action)); }

  // Calls `step` every frame with the eased progress, last of all with exactly 1, and then `on_complete`.
  Task tween(Lifetime owner, Timing timing, std::function<void(double)> step, Action on_complete = {});

  // Runs what is due, in the order in which it was started. A transition that throws has ended.
  void advance(Millis elapsed);

  std::size_t pending_count() const;

 private:
  Task start(Lifetime owner, Millis delay, std::function<void(Task::Entry&)> run);

  FailureHandler on_failure_;
  std::vector<std::shared_ptr<Task::Entry>> entries_;
  Millis now_ = 0;
};

}  // namespace quorin::engine
