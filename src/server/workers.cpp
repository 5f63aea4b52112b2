/*
 * Runs each job's work and later its follow-up, either on real threads or on a clock that the
 * caller moves. Both kinds keep waiting jobs in Lanes, which picks the next one in turn. With
 * threads, finished jobs gather under the mutex until deliver() runs their follow-ups on the
 * calling thread.
 */
#include "server/workers.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quorin::server {
namespace {

class Threads : public Workers {
 public:
  explicit Threads(int count) {
    for (int n = 0; n < count; ++n) threads_.emplace_back([this] { work(); });
  }

  ~Threads() override {
    {
      // Set under the lock, or a thread that has just found nothing to do could miss the wake-up
      // and sleep on, and join() would never return.
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void submit(Job job) override {
    {
      const std::lock_guard lock(mutex_);
      waiting_.add(std::move(job));
    }
    wake_.notify_one();
  }

  void deliver(std::int64_t) override {
    std::vector<Job> done;
    {
      const std::lock_guard lock(mutex_);
      // Taken out under the lock but run outside it, so a follow-up may submit another job without
      // deadlock.
      done.swap(done_);
    }
    for (Job& job : done) job.then();
  }

 private:
  void work() {
    for (std::unique_lock lock(mutex_);;) {
      wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      // Checked before taking work: jobs still waiting at shutdown are dropped.
      if (stopping_) return;
      Job job = waiting_.next();
      // Released while the job works, or the threads would run one at a time and block submit().
      lock.unlock();
      job.work();
      lock.lock();
      done_.push_back(std::move(job));
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  Lanes waiting_;
  std::vector<Job> done_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

class OnTheClock : public Workers {
 public:
  OnTheClock(int count, std::int64_t job_ms) : slots_(std::max(count, 1)), job_ms_(job_ms) {}

  void submit(Job job) override {
    if (job_ms_ == 0) {
      job.work();
      return job.then();
    }
    waiting_.add(std::move(job));
    deliver(now_ms_);
  }

  void deliver(std::int64_t now_ms) override {
    now_ms_ = std::max(now_ms_, now_ms);
    for (bool moved = true; moved;) {
      moved = false;
      for (Slot& slot : slots_) {
        if (slot.job && slot.done_ms <= now_ms_) {
          Job job = std::move(*slot.job);
          // Emptied before the job runs, so that a follow-up that submits, and so enters deliver()
          // again, finds the slot free.
          slot.job.reset();
          slot.free_ms = slot.done_ms;
          job.work();
          job.then();
          moved = true;
        }
        if (!slot.job && !waiting_.empty()) {
          slot.job = waiting_.next();
          slot.done_ms = std::max(slot.free_ms, now_ms_) + job_ms_;
          moved = true;
        }
      }
    }
  }

 private:
  struct Slot {
    std::optional<Job> job;
    std::int64_t free_ms = 0;
    std::int64_t done_ms = 0;
  };

  std::vector<Slot> slots_;
  std::int64_t job_ms_;
  std::int64_t now_ms_ = 0;
  Lanes waiting_;
};

}  // namespace

std::unique_ptr<Workers> make_workers(int threads, int clock_workers, std::int64_t job_ms) {
  if (threads > 0) return std::make_unique<Threads>(threads);
  return std::make_unique<OnTheClock>(clock_workers, job_ms);
}

void Lanes::add(Job job) {
  lanes_[job.lane].push_back(std::move(job));
}

// The first lane after the one last taken from, in the order of their names.
Job Lanes::next() {
  // With lanes a, b and c, after a come b, c and a again. It works even if the last lane is gone,
  // but needs a job waiting, so callers check empty() first.
  auto lane = lanes_.upper_bound(last_);
  if (lane == lanes_.end()) lane = lanes_.begin();
  last_ = lane->first;
  Job job = std::move(lane->second.front());
  lane->second.pop_front();
  // empty() looks only at the map, so a drained lane must go.
  if (lane->second.empty()) lanes_.erase(lane);
  return job;
}

}  // namespace quorin::server
