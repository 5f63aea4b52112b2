// Clans. A player belongs to one at most; its leader adds and removes members and may disband it.
#pragma once

#include "protocol/clans.h"
#include "server/community/visit.h"

namespace quorin::server {

struct Membership {
  protocol::ClanBadge clan;
  bool leads = false;
};

std::optional<Membership> membership_of(Database& db, int player);

void serve(const Visit& visit, const protocol::request::SetNewClan& request);
void serve(const Visit& visit, const protocol::request::AddUser2Clan& request);
void serve(const Visit& visit, const protocol::request::DeleteUserOrClan& request);
void serve(const Visit& visit, const protocol::request::GetClanList& request);
void serve(const Visit& visit, const protocol::request::GetClanUserList& request);

}  // namespace quorin::server
