#include "engine/time/scheduler.h"

#include <algorithm>
#include <utility>

namespace quorin::engine {

struct Task::Entry {
  Lifetime owner;
  Millis due;
  std::function<void(Entry&)> run;

  bool pending() const { return owner.alive(); }
  void finish() { owner = {}; }
};

bool Task::pending() const {
  const auto entry = entry_.lock();
  return entry && entry->pending();
}

void Task::cancel() const {
  if (const auto entry = entry_.lock()) entry->finish();
}

void Task::replace(Task next) {
  cancel();
  *this = std::move(next);
}

Task Scheduler::after(Lifetime owner, Millis delay, Action action) {
  return start(std::move(owner), delay, [action = std::move(action)](Task::Entry& entry) {
    entry.finish();
    action();
  });
}

Task Scheduler::every(Lifetime owner, Millis period, Action action) {
  return start(std::move(owner), period, [period, action = std::move(action)](Task::Entry& entry) {
    entry.due += period;
    action();
  });
}

Task Scheduler::tween(Lifetime owner, Timing timing, std::function<void(double)> step, Action on_complete) {
  auto run = [this, timing, step = std::move(step),
              on_complete = std::move(on_complete)](Task::Entry& entry) {
    const Millis elapsed = now_ - entry.due;
    const bool last = elapsed >= timing.time;
    try {
      step(last ? 1 : timing.easing(static_cast<double>(elapsed) / static_cast<double>(timing.time)));
    } catch (...) {
      entry.finish();
      throw;
    }
    if (!last || !entry.pending()) return;
    entry.finish();
    if (on_complete) on_complete();
  };
  return start(std::move(owner), timing.delay, std::move(run));
}

void Scheduler::advance(Millis elapsed) {
  now_ += elapsed;
  // By index: the callbacks append entries, which wait for the next frame.
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    Task::Entry& entry = *entries_[i];
    if (entry.due > now_ || !entry.pending()) continue;
    try {
      entry.run(entry);
    } catch (...) {
      on_failure_("timer");
    }
  }
  std::erase_if(entries_, [](const auto& entry) { return !entry->pending(); });
}

std::size_t Scheduler::pending_count() const {
  return static_cast<std::size_t>(std::ranges::count_if(entries_, &Task::Entry::pending));
}

Task Scheduler::start(Lifetime owner, Millis delay, std::function<void(Task::Entry&)> run) {
  entries_.push_back(std::make_shared<Task::Entry>(
      Task::Entry{std::move(owner), now_ + std::max<Millis>(delay, 0), std::move(run)}));
  return Task(entries_.back());
}

}  // namespace quorin::engine
