// Rounds that must leave nothing behind, and the counts that would show it if they did.
#pragma once

#include "driver/phone.h"

namespace quorin::test {

struct Census {
  std::size_t display_objects;
  std::size_t timers;
  std::size_t pictures;

  int sockets;

  bool operator==(const Census&) const = default;
};

void PrintTo(const Census& census, std::ostream* out);

// Each starts on the hub, fights for a while, and takes its census at rest: one on the hub after a surrender,
// the other on the start screen after a reset in the middle of the fight.
Census battle_round(Phone& phone);
Census reset_round(Phone& phone);

}  // namespace quorin::test
