// Slow work, such as hashing a password, done away from the loop, whose result the loop then takes.
//
// Work waits in lanes, one for each peer address, and the workers take from the lanes in turn: a crowd at one
// address waits behind itself, and a newcomer at another is next.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quorin::server {

struct Job {
  std::string lane;
  std::function<void()> work;  // Away from the loop: it must touch nothing that the loop does.
  std::function<void()> then;  // On the loop, after `work`.
};

class Workers {
 public:
  virtual ~Workers() = default;

  virtual void submit(Job job) = 0;
  // Runs the `then` of each job whose work is done. Call on the loop.
  virtual void deliver(std::int64_t now_ms) = 0;
};

// `threads` threads of their own; with none, workers on the given clock, each job taking `job_ms` of it
// (at once for 0), so that tests can crowd the door on a virtual clock.
std::unique_ptr<Workers> make_workers(int threads, int clock_workers, std::int64_t job_ms);

// The lanes, taken from in turn.
class Lanes {
 public:
  void add(Job job);
  bool empty() const { return lanes_.empty(); }
  Job next();

 private:
  std::map<std::string, std::deque<Job>> lanes_;
  std::string last_;
};

}  // namespace quorin::server
