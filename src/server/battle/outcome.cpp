#include "server/battle/outcome.h"

namespace quorin::server::battle {

// The loser is paid only for the enemies he slew, so giving up at once earns nothing. A campaign level pays
// its prize once, with gold at the end of each land.
Spoils spoils_of(const Outcome& outcome, Side side, int company_level) {
  const int slain = outcome.fighters[other(side)].losses;
  Spoils spoils{.silver = slain, .experience = slain / 2};
  if (outcome.winner != side) return spoils;

  spoils.silver += 80;
  spoils.experience += 40;
  if (const int level = outcome.campaign_level; level == company_level) {
    spoils.silver += 30 * level;
    spoils.experience += 10 * level;
    spoils.gold = level % 3 == 0 ? level : 0;
    spoils.opens_next_level = true;
  }
  return spoils;
}

}  // namespace quorin::server::battle
