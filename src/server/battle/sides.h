// The two sides of a battle, numbered 1 and 2 as on the wire.
#pragma once

#include <array>
#include <cstddef>

namespace quorin::server::battle {

using Side = int;

inline constexpr std::array<Side, 2> both_sides{1, 2};

constexpr Side other(Side side) {
  return 3 - side;
}

// Which way a side's warriors walk along a road.
constexpr int heading(Side side) {
  return side == 1 ? 1 : -1;
}

template <class T>
struct BySide {
  std::array<T, 2> entries{};

  T& operator[](Side side) { return entries.at(static_cast<std::size_t>(side - 1)); }
  const T& operator[](Side side) const { return entries.at(static_cast<std::size_t>(side - 1)); }
};

}  // namespace quorin::server::battle
