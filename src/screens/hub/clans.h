// The clan's requests and replies. The replies change the player's record whatever screen is up.
#pragma once

#include "protocol/clans.h"
#include "ui/screens/feature.h"

namespace quorin::hub {

class ClanScreens;
class Hub;

// Holds no clan state of its own: membership is kept in the player's record, and the screens are
// reached through the hub at each reply.
class Clans : ui::Feature {
 public:
  Clans(const ui::Game& game, Hub& hub) : Feature(game), hub_(hub) {}

  void get_clan_user_list(int clan_id) const;
  void show_clan_searching_request() const;
  // One request serves both deletions; `case_type` tells which kind of thing `id` names.
  void delete_UserOrClan_request(const char* case_type, int id) const;

  void create_clan_response(const protocol::reply::CreateClanResponse& reply);
  void add_user2clan_response(const protocol::reply::AddUser2ClanResponse& reply);
  void get_clan_user_list_response(const protocol::reply::GetClanUserListResponse& reply);
  void get_clan_list_response(const protocol::reply::GetClanListResponse& reply);
  void delete_userFromClan_response(const protocol::reply::DeleteUserFromClanResponse& reply);
  void delete_clan_response(const protocol::reply::DeleteClanResponse& reply);

  // These two come unrequested.
  void add_user2clan_2user_response(const protocol::reply::AddUser2Clan2UserResponse& reply);
  void delete_userFromClan_2user_response(const protocol::reply::DeleteUserFromClan2UserResponse& reply);

 private:
  // Null while the settings are closed.
  ClanScreens* clan_screens() const;
  // Returns `result` unchanged, and on false also shows the notice with the key `refusal`.
  bool accepted(bool result, const char* refusal) const;
  void join(const protocol::ClanBadge& clan, bool as_lead);
  void leave();
  void announce_membership(const std::string& message);

  // The hub owns this object and passes itself while still being constructed, so the constructor
  // may only store the reference.
  Hub& hub_;
};

}  // namespace quorin::hub
