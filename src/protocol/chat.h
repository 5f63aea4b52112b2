// The public chat.
#pragma once

#include "protocol/message.h"

namespace quorin::protocol::request {

struct SendMessage {
  static constexpr RequestName request{Area::chat, "send_message"};
  std::string text;  // As typed.
  int room = 0;

  void fields(Fields& f) {
    f("text", text);
    f("room", room);
  }
};

// Answered with the latest lines, each as a reply::SendMessage.
struct LoadFirst5Messages : NoFields {
  static constexpr RequestName request{Area::chat, "load_first_5_messages"};
};

}  // namespace quorin::protocol::request

namespace quorin::protocol::reply {

// A line, sent to everyone including its author; or, to the author alone, its refusal.
struct SendMessage {
  static constexpr std::string_view reply = "send_message";
  bool result = false;
  std::string text;        // Escaped.
  std::string user_login;  // Escaped.
  std::string time;        // Ready to show.
  int room = 0;
  int user_id = 0;

  void fields(Fields& f) {
    f("result", as_text(result));
    if (!result) return;
    f("text", text);
    f("user_login", user_login);
    f("time", time);
    f("room", room);
    f("user_id", user_id);
  }
};

}  // namespace quorin::protocol::reply
