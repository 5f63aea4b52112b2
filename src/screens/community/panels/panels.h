// The three panels that the top bar opens. Each is built after a login and asks the server for its contents.
#pragma once

#include "core/reply_table.h"
#include "screens/community/panels/chat_panel.h"
#include "screens/community/panels/friends_panel.h"
#include "screens/community/panels/message_list.h"

namespace quorin::community {

class Panels : ui::Feature {
 public:
  Panels(const ui::Game& game, std::string& last_chat_text)
      : Feature(game), last_chat_text_(last_chat_text) {}

  void show_chat_button();
  void create_friends_stage();
  void create_private_message_stage();
  void remove_chat_button();
  void remove_all();

  void buttonChatReleaseHead();
  void header_private_message_listner();
  void header_friends_listner();

  void create_private_message(int user_id, const std::string& user_name);
  void add_bot_as_interlacutor_request(const std::string& user_name);
  void check_support_message_request();

  // Its answer opens a conversation, over whatever shows: only one that was asked for may.
  core::Awaited bot_conversation{link_.awaited};
  Handle<ChatPanel> chat;
  Handle<FriendsPanel> friends;
  Handle<MessageList> messages;

 private:
  std::string& last_chat_text_;
  Handle<MessageField> chat_message_input_;
};

}  // namespace quorin::community
