// Clans.
#pragma once

#include "protocol/message.h"

namespace quorin::protocol {

// Logos are numbered from 1; 0 stands for no clan.
inline constexpr int clan_logo_count = 4;

// A clan as its members are told of it.
struct ClanBadge {
  int clan_id = 0;
  std::string clan_name;  // Escaped.
  int clan_logo = 0;

  void fields(Fields& f) {
    f("clan_id", clan_id);
    f("clan_name", clan_name);
    f("clan_logo", clan_logo);
  }
};

struct ClanMember {
  int user_id = 0;
  std::string login;  // Escaped.

  void fields(Fields& f) {
    f("user_id", user_id);
    f("login", login);
  }
};

struct ListedClan {
  int clan_id = 0;
  std::string clan_name;  // Not escaped.

  void fields(Fields& f) {
    f("clan_id", clan_id);
    f("clan_name", clan_name);
  }
};

}  // namespace quorin::protocol

namespace quorin::protocol::request {

struct SetNewClan {
  static constexpr RequestName request{Area::clans, "set_new_clan"};
  std::string name;  // Escaped.
  int logo = 1;

  void fields(Fields& f) {
    f("name", name);
    f("logo", logo);
  }
};

struct AddUser2Clan {
  static constexpr RequestName request{Area::clans, "add_user2clan"};
  std::string name;  // The player's, escaped.
  std::optional<int> clan_id;

  void fields(Fields& f) {
    f("name", name);
    f("clan_id", clan_id);
  }
};

struct DeleteUserOrClan {
  static constexpr RequestName request{Area::clans, "delete_UserOrClan"};
  static constexpr const char* clan = "clan";
  static constexpr const char* user = "user";
  int id = 0;
  std::string caseType;  // What `id` names: one of the two above.

  void fields(Fields& f) {
    f("id", id);
    f("caseType", caseType);
  }
};

struct GetClanList : NoFields {
  static constexpr RequestName request{Area::clans, "get_clan_list"};
};

struct GetClanUserList {
  static constexpr RequestName request{Area::clans, "get_clan_user_list"};
  std::optional<int> clan_id;

  void fields(Fields& f) { f("clan_id", clan_id); }
};

}  // namespace quorin::protocol::request

namespace quorin::protocol::reply {

// The clan's keys stand beside `result`.
struct CreateClanResponse {
  static constexpr std::string_view reply = "create_clan_response";
  bool result = false;
  ClanBadge clan;

  void fields(Fields& f) {
    f("result", as_text(result));
    if (result) clan.fields(f);
  }
};

struct AddUser2ClanResponse {
  static constexpr std::string_view reply = "add_user2clan_response";
  bool result = false;
  std::string login;  // Escaped.

  void fields(Fields& f) {
    f("result", as_text(result));
    if (result) f("login", login);
  }
};

// Pushed to a player who has been taken into a clan, or has lost his place in one.
struct AddUser2Clan2UserResponse {
  static constexpr std::string_view reply = "add_user2clan_2user_response";
  static constexpr const char* added = "add";
  static constexpr const char* deleted = "delete";
  std::string typeID;
  ClanBadge clan;  // Only with `added`; its keys stand beside `typeID`.

  void fields(Fields& f) {
    f.optional("typeID", typeID);
    if (typeID == added) clan.fields(f);
  }
};

struct GetClanUserListResponse {
  static constexpr std::string_view reply = "get_clan_user_list_response";
  bool result = false;
  std::vector<ClanMember> data;

  void fields(Fields& f) {
    f("result", as_text(result));
    if (result) f("data", data);
  }
};

struct GetClanListResponse {
  static constexpr std::string_view reply = "get_clan_list_response";
  bool result = false;
  std::vector<ListedClan> data;

  void fields(Fields& f) {
    f("result", as_text(result));
    if (result) f("data", data);
  }
};

struct DeleteUserFromClanResponse {
  static constexpr std::string_view reply = "delete_userFromClan_response";
  bool result = false;

  void fields(Fields& f) { f("result", as_text(result)); }
};

// Pushed to a removed member, whose member list then closes.
struct DeleteUserFromClan2UserResponse : NoFields {
  static constexpr std::string_view reply = "delete_userFromClan_2user_response";
};

struct DeleteClanResponse {
  static constexpr std::string_view reply = "delete_clan_response";
  bool result = false;

  void fields(Fields& f) { f("result", as_text(result)); }
};

}  // namespace quorin::protocol::reply
