// The chat, the messages, the friends and the records.
#pragma once

#include "screens/community/panels/panels.h"
#include "screens/community/records/records.h"
#include "ui/screens/community_screens.h"

namespace quorin::community {

// Joins the panels and the records behind the one interface through which other screens reach the
// community. A call that concerns one half is passed straight on to it. `remove_panels` clears
// both, and `create_private_message` closes the partner's profile in `records` before it opens the
// conversation in `panels`. A successful reply about a bot ends in that same method.
class Community : public ui::CommunityScreens {
 public:
  // The caller goes on owning `last_chat_text`; only the reference is handed on.
  Community(const ui::Game& game, std::string& last_chat_text)
      : panels(game, last_chat_text), records(game) {}

  void show_chat_button() override { panels.show_chat_button(); }
  void create_friends_stage() override { panels.create_friends_stage(); }
  void create_private_message_stage() override { panels.create_private_message_stage(); }
  void remove_panels() override;
  int unreadMessageCount() const override;
  void buttonChatReleaseHead() override { panels.buttonChatReleaseHead(); }
  void header_private_message_listner() override { panels.header_private_message_listner(); }
  void header_friends_listner() override { panels.header_friends_listner(); }
  void create_private_message(int user_id, const std::string& user_name) override;
  // Only asks: the conversation opens when the response arrives with a true `result`.
  void add_bot_as_interlacutor_request(const std::string& user_name) override {
    panels.add_bot_as_interlacutor_request(user_name);
  }
  void check_support_message_request() override { panels.check_support_message_request(); }

  void ShowUserProfile(int user_id, const std::optional<std::string>& name) override {
    records.ShowUserProfile(user_id, name);
  }
  void show_user_search_stage() override { records.show_user_search_stage(); }
  void show_history(int user_id) override { records.show_history(user_id); }
  void show_rating() override { records.show_rating(); }
  void show_achive() override { records.show_achive(); }
  void show_statistic() override { records.show_statistic(); }

  void add_bot_as_interlacutor_response(const protocol::reply::AddBotAsInterlacutorResponse& reply);

  // Declared first, so it is built before `records` and destroyed after it.
  Panels panels;
  Records records;
};

}  // namespace quorin::community
