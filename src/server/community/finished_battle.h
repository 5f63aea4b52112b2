// What the community needs to know of a battle that has ended: the argument of Community::record_battle.
#pragma once

#include <string>

namespace quorin::server {

struct FinishedBattle {
  struct Fighter {
    int user_id = 0;   // protocol::bot_opponent_id for a bot or a campaign's enemy.
    std::string name;  // Not escaped.
  };

  Fighter winner;
  Fighter loser;
  int seconds = 0;
  int campaign_level = 0;  // From 1; 0 for a duel.
};

}  // namespace quorin::server
