// Private messages: the list of partners and the conversation with each.
#pragma once

#include "protocol/message.h"

namespace quorin::protocol {

// A row of the list of partners.
struct Interlocutor {
  int user_id = 0;
  std::string user_login;  // Escaped.
  int receiver_id = 0;     // Of the last message.
  int sender_id = 0;
  bool isonline = false;
  std::string datef;  // The date of the last message, ready to show.

  void fields(Fields& f) {
    f("user_id", user_id);
    f("user_login", user_login);
    f.optional("receiver_id", receiver_id);
    f.optional("sender_id", sender_id);
    f.optional("isonline", isonline);
    f("datef", datef);
  }
};

// One message of a conversation.
struct MessageLine {
  int user_id = 0;    // The partner of whoever reads this.
  std::string text;   // Escaped.
  std::string timef;  // Ready to show.
  int sender_id = 0;
  int receiver_id = 0;

  void fields(Fields& f) {
    f("user_id", user_id);
    f("text", text);
    f("timef", timef);
    f("sender_id", sender_id);
    f("receiver_id", receiver_id);
  }
};

}  // namespace quorin::protocol

namespace quorin::protocol::request {

struct LoadPrivateMessages : NoFields {
  static constexpr RequestName request{Area::messages, "load_private_messages"};
};

// Has no reply of its own.
struct CheckSupportMessage : NoFields {
  static constexpr RequestName request{Area::messages, "check_support_message"};
};

struct LoadPrivateMessagesToUser {
  static constexpr RequestName request{Area::messages, "load_private_messages_to_user"};
  static constexpr const char* open = "open";        // Show the conversation when it arrives.
  static constexpr const char* notopen = "notopen";  // Build it in the background.
  int user_id = 0;
  std::string request_type;

  void fields(Fields& f) {
    f("user_id", user_id);
    f("request_type", request_type);
  }
};

struct SendPrivateMessage {
  static constexpr RequestName request{Area::messages, "send_private_message"};
  std::string text;  // As typed.
  int sender_id = 0;
  int receiver_id = 0;

  void fields(Fields& f) {
    f("text", text);
    f("sender_id", sender_id);
    f("receiver_id", receiver_id);
  }
};

struct MakeMessageReaded {
  static constexpr RequestName request{Area::messages, "make_message_readed"};
  int user_id = 0;  // The partner whose messages have been read.

  void fields(Fields& f) { f("user_id", user_id); }
};

struct AddBotAsInterlacutor {
  static constexpr RequestName request{Area::messages, "add_bot_as_interlacutor"};
  std::string name;  // Escaped.

  void fields(Fields& f) { f("name", name); }
};

}  // namespace quorin::protocol::request

namespace quorin::protocol::reply {

struct LoadPrivateMessageResponse {
  static constexpr std::string_view reply = "load_private_message_response";
  bool result = false;
  std::vector<Interlocutor> data;
  std::map<int, int> unread;  // By partner; a missing partner has none.
  int unread_count = 0;

  void fields(Fields& f) {
    f("result", as_text(result));
    if (!result) return;
    f("data", data);
    f.optional("unread", unread);
    f.optional("unread_count", unread_count);
  }
};

struct LoadPrivateMessageToUserResponse {
  static constexpr std::string_view reply = "load_private_message_to_user_response";
  bool result = false;
  int user_id = 0;
  std::vector<MessageLine> data;  // Oldest first.
  bool isOpen = false;
  // Whom a reply would go to: the partner when the last message is the partner's and still unread, else the
  // player. So a background load counts one unread message exactly when this is not the player's own id.
  int receiver_id = 0;

  void fields(Fields& f) {
    f("result", as_text(result));
    if (!result) return;
    f("user_id", user_id);
    f("data", data);
    f.optional("isOpen", as_number(isOpen));
    f.optional("receiver_id", receiver_id);
  }
};

// A message, sent to both its sender and its receiver. The line's keys stand among the others.
struct SendPrivateMessageResponse {
  static constexpr std::string_view reply = "send_private_message_response";
  bool result = false;
  MessageLine line;
  std::string user_name;  // The partner's login. All three names are escaped.
  bool isonline = false;
  std::string datef;
  std::string receiver_name;
  std::string sender_name;

  void fields(Fields& f) {
    f("result", as_text(result));
    if (!result) return;
    line.fields(f);
    f("user_name", user_name);
    f.optional("isonline", isonline);
    f("datef", datef);
    f.optional("receiver_name", receiver_name);
    f.optional("sender_name", sender_name);
  }
};

struct MakeMessageReadedResponse {
  static constexpr std::string_view reply = "makeMessageReaded_response";
  bool result = false;
  int user_id = 0;

  void fields(Fields& f) {
    f("result", as_text(result));
    if (result) f("user_id", user_id);
  }
};

struct AddBotAsInterlacutorResponse {
  static constexpr std::string_view reply = "add_bot_as_interlacutor_response";
  bool result = false;
  int id = 0;        // The id under which the bot is a partner.
  std::string name;  // Escaped.

  void fields(Fields& f) {
    f("result", as_text(result));
    if (!result) return;
    f("id", id);
    f("name", name);
  }
};

}  // namespace quorin::protocol::reply
