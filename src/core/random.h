// The client's dice. The same seed gives the same game on every platform.
#pragma once

#include <cstdint>
#include <iterator>

namespace quorin::core {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // Both ends included.
  int between(int low, int high) {
    state_ = state_ * 6364136223846793005U + 1442695040888963407U;
    return low + static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(high - low + 1));
  }

  // One of a list that is not empty.
  const auto& pick(const auto& list) {
    return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
  }

 private:
  std::uint64_t state_;
};

}  // namespace quorin::core
