// Profiles: finding them, showing them and hiding them.
#pragma once

#include "protocol/users.h"
#include "server/community/visit.h"

namespace quorin::server {

// Showing a profile again is free.
inline constexpr int gold_to_hide_profile = 5;

// Complete even when the player hides it.
protocol::Profile profile_of(Database& db, const Player& player);

void serve(const Visit& visit, const protocol::request::UserInfo& request);
void serve(const Visit& visit, const protocol::request::UserSearching& request);
void serve(const Visit& visit, const protocol::request::HideShowProfileRequest& request);

}  // namespace quorin::server
