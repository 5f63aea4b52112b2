// What the chat, the messages, the friends and the records offer the other features.
#pragma once

#include <optional>
#include <string>

namespace quorin::ui {

class CommunityScreens {
 public:
  virtual ~CommunityScreens() = default;

  // Built once after each login, in this order, out of sight.
  virtual void show_chat_button() = 0;
  virtual void create_friends_stage() = 0;
  virtual void create_private_message_stage() = 0;
  virtual void remove_panels() = 0;
  // The private messages that are still unread, which the top bar's envelope shows.
  virtual int unreadMessageCount() const = 0;

  // The top bar's three buttons.
  virtual void buttonChatReleaseHead() = 0;
  virtual void header_private_message_listner() = 0;
  virtual void header_friends_listner() = 0;

  virtual void create_private_message(int user_id, const std::string& user_name) = 0;
  virtual void add_bot_as_interlacutor_request(const std::string& user_name) = 0;
  virtual void check_support_message_request() = 0;

  virtual void ShowUserProfile(int user_id, const std::optional<std::string>& name) = 0;
  // What a tap on the name of a player does.
  void showUserInfo_request(int user_id) { ShowUserProfile(user_id, ""); }
  virtual void show_user_search_stage() = 0;
  virtual void show_history(int user_id) = 0;
  virtual void show_rating() = 0;
  virtual void show_achive() = 0;
  virtual void show_statistic() = 0;
};

}  // namespace quorin::ui
