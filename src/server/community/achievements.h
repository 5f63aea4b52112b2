// Counts a player's feats and rewards each achievement once.
#pragma once

#include "server/community/achievement_table.h"
#include "server/community/visit.h"

namespace quorin::server {

// How far the player has come.
int tally(Database& db, const Player& player, Feat feat);

// Grants and announces whatever the visiting player has newly earned.
void award_achievements(const Visit& visit);
// The same of the achievements that count this feat: for work that changes nothing else, done often.
void award_achievements(const Visit& visit, Feat feat);

std::vector<protocol::AchiveRecord> achievements_of(Database& db, int player);

}  // namespace quorin::server
