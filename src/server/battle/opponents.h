// The computer's armies: the campaign's 18 and the one that stands in when no player is found.
#pragma once

#include "server/battle/bot.h"

namespace quorin::server::battle {

inline constexpr int campaign_levels = 18;

struct Opponent {
  Loadout loadout;
  Bot::Skill skill;
  protocol::BattleMap map;
};

protocol::BattleMap random_map(Dice& dice);

// `level` counts from 1.
Opponent campaign_opponent(int level);

// Its cards are those that a player of that level could have.
Opponent sparring_opponent(int player_level, Dice& dice);

}  // namespace quorin::server::battle
