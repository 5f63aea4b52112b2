// Work shared among all cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace quorin::art {

// Calls `work` once for each index below `count`, and returns when all are done. `work` must not throw.
void in_parallel(std::size_t count, const auto& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers(
      std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (std::size_t index; (index = next++) < count;) work(index);
    });
  }
}

}  // namespace quorin::art
