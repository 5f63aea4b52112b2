// Random choices that repeat exactly from a seed, whichever standard library the server is built with.
#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace quorin::server::battle {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  // Both ends included.
  int roll(int low, int high) {
    return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1));
  }
  bool chance(int percent) { return roll(1, 100) <= percent; }
  Dice fork() { return Dice(static_cast<std::uint32_t>(engine_())); }

  template <class List>
  auto pick(const List& list) {
    return list[roll(0, static_cast<int>(std::size(list)) - 1)];
  }

  template <class List>
  void shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[roll(0, i)]);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace quorin::server::battle
