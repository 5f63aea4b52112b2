// Time in a battle. A tick is a fifth of the client's walking step, so that both take their steps together.
#pragma once

#include <cmath>

namespace quorin::server::battle {

using Tick = int;

inline constexpr int tick_ms = 93;
inline constexpr Tick step_ticks = 5;

// A client reads one message in 100 ms at best. It is sent news of the field in every second tick, and
// every third of those is kept for the report of health.
inline constexpr Tick news_ticks = 2;
inline constexpr Tick report_ticks = 3 * news_ticks;

inline constexpr int time_limit_seconds = 300;

inline Tick ticks_in(double seconds) {
  return static_cast<Tick>(std::lround(seconds * 1000 / tick_ms));
}

constexpr int seconds_in(Tick ticks) {
  return ticks * tick_ms / 1000;
}

}  // namespace quorin::server::battle
