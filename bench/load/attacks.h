// One attacker's ways of reaching other players, each a scenario of `quorin-load --attack`.
#pragma once

#include <cstdint>
#include <string>

#include "load/raw.h"

namespace quorin::load {

struct Attack {
  std::string name;  // "hoard", "search" or "talk".
  Target target;
  int connections = 100;  // The attacker's, each from an address of its own.
  std::int64_t seconds = 45;
  int fill = 0;  // Guests made first, paced, for the searches to walk.
};

// Prints the battler's largest gap between keep-alives, the probe's slowest answer and the server's memory.
int attack(const Attack& attack);

}  // namespace quorin::load
