/*
 * Builds the three panels, passes on the top bar's taps and starts conversations.
 * show_chat_button() comes first: it removes what stood before and makes the message field that
 * create_private_message_stage() hands to the list. The handlers of the top bar work on panels
 * already built, so the matching create call must have run.
 */
#include "screens/community/panels/panels.h"

#include "protocol/escape.h"
#include "ui/screens/hub_screens.h"

namespace quorin::community {

namespace request = protocol::request;

void Panels::show_chat_button() try {
  remove_all();
  chat_message_input_ = kit_.scene().add<MessageField>(kit_);
  chat = kit_.scene().add<ChatPanel>(game_, chat_message_input_, last_chat_text_);
} catch (...) {
  errors_.report("show_chat_button");
}

void Panels::create_friends_stage() try {
  friends = kit_.scene().add<FriendsPanel>(game_);
  link_.send_request_to_server(request::LoadFriends{});
} catch (...) {
  errors_.report("user_friends.create_friends_stage");
}

void Panels::create_private_message_stage() try {
  messages = kit_.scene().add<MessageList>(game_, chat_message_input_);
  // Clears the envelope's count until the server's answer brings one.
  screens_.hub->create_message_notification(0);
  link_.send_request_to_server(request::LoadPrivateMessages{});
} catch (...) {
  errors_.report("create_private_message_stage");
}

void Panels::remove_chat_button() {
  // The message field stays, since the conversations use it too.
  chat.remove();
}

void Panels::remove_all() {
  remove_chat_button();
  friends.remove();
  messages.remove();
  chat_message_input_.remove();
}

void Panels::buttonChatReleaseHead() try {
  if (chat->is_open()) chat->close();
  else chat->open();
} catch (...) {
  errors_.report("buttonChatReleaseHead");
}

void Panels::header_private_message_listner() try {
  // Unlike the handlers for the chat and the friends, this one leaves an open panel open.
  if (!messages->is_open()) messages->open();
} catch (...) {
  errors_.report("header_private_message_listner");
}

void Panels::header_friends_listner() try {
  if (friends->is_open()) return friends->close();
  kit_.sounds.play(kit_.sounds.button_click);
  friends->open();
} catch (...) {
  errors_.report("user_friends.header_friends_listner");
}

void Panels::create_private_message(int user_id, const std::string& user_name) try {
  // Raised again when the server confirms that messages were read.
  if (user_name == "support") USER_.read_message = false;
  messages->start_conversation(user_id, user_name);
} catch (...) {
  errors_.report("create_private_message");
}

// The name is as the server sent it, which has escaped it already.
void Panels::add_bot_as_interlacutor_request(const std::string& user_name) try {
  link_.send_request_to_server(
      request::AddBotAsInterlacutor{protocol::escape(protocol::unescape(user_name))});
  // Comes after the send, so a send that throws leaves nothing awaited.
  bot_conversation.asked();
} catch (...) {
  errors_.report("add_bot_as_interlacutor_request");
}

void Panels::check_support_message_request() try {
  link_.send_request_to_server(request::CheckSupportMessage{});
} catch (...) {
  errors_.report("check_support_message_request");
}

}  // namespace quorin::community
