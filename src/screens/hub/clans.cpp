/*
 * Sends the player's clan requests and carries their replies into the player's record, the top bar
 * and the clan screens. Where a refusal has a message, accepted() shows it and ends the handling.
 * Changes of membership go through join() and leave(), which keep the record and the bar in step
 * even while the settings are closed. Lists are passed on only if clan_screens() finds the overlay
 * open.
 */
#include "screens/hub/clans.h"

#include "protocol/escape.h"
#include "screens/hub/clan_screens.h"
#include "screens/hub/hub.h"
#include "screens/hub/settings_overlay.h"

namespace quorin::hub {

namespace reply = protocol::reply;
namespace request = protocol::request;

void Clans::get_clan_user_list(int clan_id) const {
  link_.send_request_to_server(request::GetClanUserList{clan_id});
}

void Clans::show_clan_searching_request() const {
  link_.send_request_to_server(request::GetClanList{});
}

void Clans::delete_UserOrClan_request(const char* case_type, int id) const {
  link_.send_request_to_server(request::DeleteUserOrClan{id, case_type});
}

void Clans::create_clan_response(const reply::CreateClanResponse& reply) {
  // The refusal comes first, so that a failed request leaves the record as it was.
  if (!accepted(reply.result, "clan_exists")) return;
  join(reply.clan, /*as_lead=*/true);
  kit_.popups.notice("success", "successfully_created_your_clan");
}

void Clans::add_user2clan_response(const reply::AddUser2ClanResponse& reply) {
  if (!accepted(reply.result, "user_name_exists")) return;
  kit_.popups.pop_up_menu({kit_.languages("popup", "success"),
                           kit_.languages("popup", "successfully_added_user") +
                               protocol::unescape(reply.login) + kit_.languages("popup", "to_clan")});
}

void Clans::get_clan_user_list_response(const reply::GetClanUserListResponse& reply) {
  // accepted() is asked first, so a refusal is shown even when the settings have been closed
  // meanwhile.
  if (accepted(reply.result, "user_name_exists") && clan_screens())
    clan_screens()->show_clan_user_list(reply.data);
}

void Clans::get_clan_list_response(const reply::GetClanListResponse& reply) {
  if (reply.result && clan_screens()) clan_screens()->show_clan_list(reply.data);
}

void Clans::delete_userFromClan_response(const reply::DeleteUserFromClanResponse& reply) {
  if (accepted(reply.result, "user_name_exists") && clan_screens()) clan_screens()->close_clan_user_list();
}

void Clans::delete_clan_response(const reply::DeleteClanResponse& reply) {
  if (!accepted(reply.result, "clan_not_exists")) return;
  leave();
  // Only open settings are rebuilt; otherwise the reply would open them by itself. The new clan
  // screens are built after leave() has cleared the record.
  if (clan_screens()) hub_.show_settings();
}

void Clans::add_user2clan_2user_response(const reply::AddUser2Clan2UserResponse& reply) {
  // The reply brings the values to compare with; a typeID that matches neither changes nothing.
  if (reply.typeID == reply.added) {
    join(reply.clan, /*as_lead=*/false);
    announce_membership(kit_.languages("settings", "msg_accepted_to_clan") +
                        protocol::unescape(reply.clan.clan_name) + "!");
  } else if (reply.typeID == reply.deleted) {
    leave();
    announce_membership(kit_.languages("settings", "msg_kikked_from_clan"));
  }
}

void Clans::delete_userFromClan_2user_response(const reply::DeleteUserFromClan2UserResponse&) {
  if (clan_screens()) clan_screens()->close_clan_user_list();
}

ClanScreens* Clans::clan_screens() const {
  // The pointer leads into the overlay and dies with it, so it is fetched for each use and not
  // kept.
  return hub_.settings_overlay() ? &hub_.settings_overlay()->clans() : nullptr;
}

bool Clans::accepted(bool result, const char* refusal) const {
  if (!result) kit_.popups.notice("error", refusal);
  return result;
}

void Clans::join(const protocol::ClanBadge& clan, bool as_lead) {
  USER_.header.clan_id = clan.clan_id;
  USER_.header.isLead = as_lead;
  hub_.update_header(clan);
}

void Clans::leave() {
  // With no clan the hub only takes the logo off the bar, so the record's fields are cleared here.
  hub_.update_header(std::nullopt);
  protocol::Header& header = USER_.header;
  header.clan_id = header.clan_logo = 0;
  header.clan_name = "";
  header.isLead = false;
}

// A battle has no top bar, and must not be given one.
void Clans::announce_membership(const std::string& message) {
  if (hub_.has_top_bar()) hub_.show_top_info_bar();
  kit_.popups.pop_up_menu({kit_.languages("popup", "error"), message});
}

}  // namespace quorin::hub
