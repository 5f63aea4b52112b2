// Counts a player's feats and rewards each achievement once.
#pragma once

#include "server/community/achievement_table.h"
#include "server/community/visit.h"

namespace quorin::server {

// How far the player has come.
int tally(Database& db, const Player& player, Feat feat);

// Grants and announces whatever the visiting player has newly earned.
void award_achievements(const Visit& visit);

std::vector<protocol::AchiveRecord> achievements_of(Database& db, int player);

}  // namespace quorin::server
