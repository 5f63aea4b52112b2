// How a battle went, and what each side earns by it.
#pragma once

#include <string>
#include <vector>

#include "server/battle/sides.h"

namespace quorin::server::battle {

struct Outcome {
  struct Fighter {
    int user_id = 0;  // 0 for the computer.
    std::string name;
    int losses = 0;
    std::vector<int> used_magic;  // The kinds that its client will refill from stock, in order.
  };

  BySide<Fighter> fighters;
  Side winner = 0;  // 0 for a draw.
  int seconds = 0;
  int campaign_level = 0;  // 0 for an ordinary battle.
};

struct Spoils {
  int silver = 0;
  int gold = 0;
  int experience = 0;
  bool opens_next_level = false;
};

// `company_level` is the player's campaign level before the battle.
Spoils spoils_of(const Outcome& outcome, Side side, int company_level);

}  // namespace quorin::server::battle
