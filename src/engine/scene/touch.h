// One event of a touch, as a display object's listeners get it.
#pragma once

#include "engine/host/clock.h"
#include "engine/host/events.h"

namespace quorin::engine {

struct Touch {
  Phase phase = Phase::began;
  Point position;  // On the screen.
  Point start;     // Where the finger went down.
  Millis time = 0;
  int clicks = 1;          // Of a double or triple click, as its finger event has it.
  bool synthetic = false;  // Sent by the program, with no finger and no position.

  bool began() const { return phase == Phase::began; }
  bool moved() const { return phase == Phase::moved; }
  bool ended() const { return phase == Phase::ended; }
  // Ended or cancelled.
  bool over() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

}  // namespace quorin::engine
