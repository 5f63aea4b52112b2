// The three steps of recovering a password, made on a connection on which nobody is logged in.
#pragma once

#include "protocol/message.h"

namespace quorin::protocol::request {

struct FogotRequest {
  static constexpr RequestName request{Area::users, "fogot_request"};
  std::string login;  // As typed.
  bool need_socket = true;
  std::string ver;

  // One function serves both reading and writing, so the order and the names here are the wire
  // format in both directions.
  void fields(Fields& f) {
    f("login", login);
    f.optional("need_socket", need_socket);
    f("ver", ver);
  }
};

struct FogotCodeRequest {
  static constexpr RequestName request{Area::users, "fogot_code_request"};
  // Nobody is logged in on this connection, so the request has to name the user itself;
  // FogotResponse supplies such an id on success.
  int user_id = 0;
  std::string code;  // Escaped.
  bool need_socket = true;

  void fields(Fields& f) {
    f("user_id", user_id);
    f("code", code);
    f.optional("need_socket", need_socket);
  }
};

struct ChangePasswordRequest {
  static constexpr RequestName request{Area::users, "change_password_request"};
  int user_id = 0;
  std::string pwd;  // Both escaped.
  std::string pwd2;
  bool need_socket = true;

  void fields(Fields& f) {
    f("user_id", user_id);
    f("pwd", pwd);
    // Both entries travel as they are: nothing here compares them or rejects an empty one.
    f("pwd2", pwd2);
    f.optional("need_socket", need_socket);
  }
};

}  // namespace quorin::protocol::request

namespace quorin::protocol::reply {

struct FogotResponse {
  static constexpr std::string_view reply = "fogot_response";
  bool result = false;
  int user_id = 0;
  std::string error;  // "version" for an outdated client.

  void fields(Fields& f) {
    // Has to come before the branch: when reading, the test below uses the value that this line
    // has just filled in. It travels as text, not as a JSON boolean.
    f("result", as_text(result));
    if (result) f("user_id", user_id);
    else f.optional("error", error);
  }
};

struct FogotCodeResponse {
  static constexpr std::string_view reply = "fogot_code_response";
  bool result = false;
  int user_id = 0;

  void fields(Fields& f) {
    f("result", as_text(result));
    // A refusal carries `result` alone, with no reason, and `user_id` then keeps its 0.
    if (result) f("user_id", user_id);
  }
};

struct ChangePasswordResponse {
  static constexpr std::string_view reply = "change_password_response";
  bool result = false;
  std::string password;  // The new one, escaped.

  void fields(Fields& f) {
    f("result", as_text(result));
    // Looked for only on success; after a refusal `password` stays empty.
    if (result) f("password", password);
  }
};

}  // namespace quorin::protocol::reply
