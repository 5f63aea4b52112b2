// Each player's list of friends. Friendship is one-sided and needs no consent.
#pragma once

#include "protocol/users.h"
#include "server/community/visit.h"

namespace quorin::server {

bool has_friend(Database& db, int player, int user);

void serve(const Visit& visit, const protocol::request::LoadFriends& request);
void serve(const Visit& visit, const protocol::request::AddToFriends& request);
void serve(const Visit& visit, const protocol::request::DeleteFromFriends& request);

}  // namespace quorin::server
