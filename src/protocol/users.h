// Other players: profiles, the search and friends.
#pragma once

#include "protocol/message.h"

namespace quorin::protocol {

// The two users who are not players.
inline constexpr int bot_user_id = 1;
inline constexpr int support_user_id = 2;
// Battles and friend requests call the bot by this id instead.
inline constexpr int bot_opponent_id = 0;

// What a profile card shows. The same keys stand in the login reply.
struct Profile {
  int user_id = 0;
  std::string login;  // Escaped.
  int level = 0;
  int current_exp = 0;
  int max_exp = 0;
  std::optional<int> show_profile_flag;  // 1 shown, 0 hidden; anything else shows the statistics alone.
  int win = 0;
  int lost = 0;
  std::string date_reg;  // Ready to show.
  int rating = 0;
  int friends_count = 0;
  int chat_mess_count = 0;
  int time_in_battle = 0;  // Seconds.

  void fields(Fields& f) {
    f("user_id", user_id);
    f("login", login);
    f.optional("level", level);
    f.optional("current_exp", current_exp);
    f.optional("max_exp", max_exp);
    f("show_profile_flag", show_profile_flag);
    f.optional("win", win);
    f.optional("lost", lost);
    f.optional("date_reg", date_reg);
    f.optional("rating", rating);
    f.optional("friends_count", friends_count);
    f.optional("chat_mess_count", chat_mess_count);
    f.optional("time_in_battle", time_in_battle);
  }
};

// A row of the friends or of a search's results.
struct NamedUser {
  int user_id = 0;
  std::string user_name;  // Escaped.

  void fields(Fields& f) {
    f("user_id", user_id);
    f("user_name", user_name);
  }
};

// Whom a friend request is about.
struct FriendChoice {
  int friend_id = 0;
  std::string name;  // Escaped.

  void fields(Fields& f) {
    f("friend_id", friend_id);
    f("name", name);
  }
};

}  // namespace quorin::protocol

namespace quorin::protocol::request {

struct UserInfo {
  static constexpr RequestName request{Area::users, "user_info"};
  int id = 0;
  std::optional<std::string> name;  // An empty name travels as the boolean false.

  void fields(Fields& f) {
    f("id", id);
    if (f.reading() ? f.has_boolean("name") : name == "") {
      bool named = false;
      f("name", named);
      name = "";
    } else {
      f("name", name);
    }
  }
};

struct UserSearching {
  static constexpr RequestName request{Area::users, "user_searching"};
  std::string user_name;  // As typed.

  void fields(Fields& f) { f("user_name", user_name); }
};

struct LoadFriends : NoFields {
  static constexpr RequestName request{Area::users, "load_friends"};
};

struct AddToFriends : FriendChoice {
  static constexpr RequestName request{Area::users, "add_to_friends"};
};

struct DeleteFromFriends : FriendChoice {
  static constexpr RequestName request{Area::users, "delete_from_friends"};
};

struct HideShowProfileRequest {
  static constexpr RequestName request{Area::users, "hide_show_profile_request"};
  int id = 0;  // The state that is to be left: 1 shown, 0 hidden.

  void fields(Fields& f) { f("id", id); }
};

}  // namespace quorin::protocol::request

namespace quorin::protocol::reply {

// The profile's keys stand among the others.
struct ShowUserInfoResponse {
  static constexpr std::string_view reply = "showUserInfo_response";
  bool result = false;
  Profile profile;
  int friend_id = 0;  // 0 unless the player is the viewer's friend.

  void fields(Fields& f) {
    f("result", as_text(result));
    if (!result) return;
    profile.fields(f);
    f.optional("friend_id", friend_id);
  }
};

struct UserSearchingResponse {
  static constexpr std::string_view reply = "user_searching_response";
  bool result = false;
  int data_length = 0;
  std::vector<NamedUser> data;

  void fields(Fields& f) {
    f("result", as_text(result));
    if (!result) return;
    f("data_length", data_length);
    f.optional("data", data);
  }
};

struct LoadFriendsResponse {
  static constexpr std::string_view reply = "load_friends_response";
  bool result = false;
  std::vector<NamedUser> data;

  void fields(Fields& f) {
    f("result", as_text(result));
    if (result) f("data", data);
  }
};

// The friend's keys stand beside `result`.
struct AddToFriendsResponse {
  static constexpr std::string_view reply = "add_to_friends_response";
  bool result = false;
  NamedUser added;

  void fields(Fields& f) {
    f("result", as_text(result));
    if (result) added.fields(f);
  }
};

struct DeleteFromFriendsResponse {
  static constexpr std::string_view reply = "delete_from_friends_response";
  bool result = false;
  int user_id = 0;

  void fields(Fields& f) {
    f("result", as_text(result));
    if (result) f("user_id", user_id);
  }
};

struct HideShowProfileResponse {
  static constexpr std::string_view reply = "hide_show_profile_response";
  std::optional<bool> result;  // Here a real boolean, and nothing else counts. False: not enough gold.
  int id = 0;                  // The new state: 1 shown, 0 hidden.
  int gold = 0;                // What the player has left.

  void fields(Fields& f) {
    if (!f.reading() || f.has_boolean("result")) f("result", result);
    if (result != true) return;
    f("id", id);
    f("gold", gold);
  }
};

}  // namespace quorin::protocol::reply
