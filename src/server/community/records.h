// The record of battles, and the history and ratings that are drawn from it.
#pragma once

#include "protocol/records.h"
#include "server/community/finished_battle.h"
#include "server/community/visit.h"

namespace quorin::server {

int rating_of(Database& db, int player);

// Enters a battle in the record of the visiting player, who is one of its fighters.
void enter_battle(const Visit& visit, const FinishedBattle& battle);

void serve(const Visit& visit, const protocol::request::HistoryRequest& request);
void serve(const Visit& visit, const protocol::request::RatingRequest& request);

}  // namespace quorin::server
