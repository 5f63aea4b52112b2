// The time, as an input: the device's clocks, and calendar dates.
#pragma once

#include <cstdint>

namespace quorin::engine {

using Millis = std::int64_t;

class Clock {
 public:
  virtual ~Clock() = default;

  // Since the epoch. The owner of the device can change it.
  virtual Millis wall() const = 0;
  // Since some moment in the past. Never goes back.
  virtual Millis steady() const = 0;
};

struct Date {
  int year, month, day, hour, minute, second;
};

// A wall-clock time in the device's time zone.
Date local_date(Millis wall);

}  // namespace quorin::engine
