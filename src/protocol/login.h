// Logging in: the one message without an envelope, its two replies, and a guest's conversion to a full
// account.
#pragma once

#include "protocol/achievements.h"
#include "protocol/collection.h"
#include "protocol/users.h"

namespace quorin::protocol {

// A registration sends these as typed; a guest's conversion sends them escaped.
struct AccountData {
  std::string login;
  std::string nick;
  std::string pwd;
  std::optional<bool> registration;
  std::optional<std::string> token;

  void fields(Fields& f);
};

struct LoginData {
  std::string login;  // Escaped.
  std::string pwd;    // Escaped.
  std::string token;

  void fields(Fields& f);
};

// What both forms of the login message have.
struct LoginMessage {
  enum class Form { new_account = 0, login = 1 };

  Form id = Form::new_account;
  std::int64_t online_time = 0;  // The client's clock.
  std::string device;
  std::string uid;
  std::string arch;
  std::string resolution;
  std::string locale;
  std::string ver;

  void fields(Fields& f);
};

// Plays as a guest, or registers.
struct NewAccount : LoginMessage {
  std::string token;
  std::string model;
  std::string platform;
  AccountData data;

  void fields(Fields& f);
};

struct Login : LoginMessage {
  Login() : LoginMessage{Form::login} {}

  LoginData login_data;

  void fields(Fields& f);
};

// What the top bar and the player's own profile card show.
struct Header : Profile {
  bool guest = false;
  int gold = 0;
  int silver = 0;
  int company_level = 1;
  int clan_id = 0;
  std::optional<std::string> clan_name;  // Escaped; "null" also means none.
  int clan_logo = 0;
  bool isLead = false;
  std::vector<int> rooms;

  void fields(Fields& f);
};

// A refusal carries only `error`: "version" for an outdated client, else a reason.
struct LoginReply : Header {
  bool result = false;
  std::string error;

  std::string email;  // The credentials, escaped; of a new account only.
  std::string password;
  bool rating_on = true;
  int tutorial_battle_flag = 0;  // 1 while the tutorial battle is still due,
  int tutorial_shop_flag = 0;    // and while the tours are.
  int cards_count_in_deck = 0;
  int in_battle_id = 0;
  int battle_status = 0;  // 0 while the search for an opponent goes on.
  std::vector<AchiveRecord> achive;
  ShopRecord shop;
  EditorRecord editor;

  void fields(Fields& f);
};

}  // namespace quorin::protocol

namespace quorin::protocol::request {

struct SetUserAccount : AccountData {
  static constexpr RequestName request{Area::account, "set_user_account"};
};

// Logs out. No reply.
struct CloseUserSocket {
  static constexpr RequestName request{Area::users, "close_user_socket"};
  int id = 0;

  void fields(Fields& f) { f("id", id); }
};

}  // namespace quorin::protocol::request

namespace quorin::protocol::reply {

struct AuthUser : LoginReply {
  static constexpr std::string_view reply = "auth_user";
};

struct RegistrationResponse : LoginReply {
  static constexpr std::string_view reply = "registration_response";
};

struct CreateAccountResponse {
  static constexpr std::string_view reply = "create_account_response";
  bool result = false;
  std::string nick;  // All three escaped.
  std::string login;
  std::string password;

  void fields(Fields& f) {
    f("result", as_text(result));
    if (!result) return;
    f("nick", nick);
    f.optional("login", login);
    f.optional("password", password);
  }
};

}  // namespace quorin::protocol::reply
