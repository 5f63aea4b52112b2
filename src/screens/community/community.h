// The chat, the messages, the friends and the records.
#pragma once

#include "screens/community/records/records.h"
#include "ui/screens/community_screens.h"
#include "ui/screens/feature.h"
#include "ui/screens/hub_screens.h"

namespace quorin::community {

class Community : public ui::CommunityScreens, ui::Feature {
 public:
  using Feature::Feature;

  void show_chat_button() override {}
  void create_friends_stage() override {}
  void create_private_message_stage() override { screens_.hub->end_loading_process(); }
  void remove_panels() override { records.end_banners(); }
  void buttonChatReleaseHead() override {}
  void header_private_message_listner() override {}
  void header_friends_listner() override {}
  void create_private_message(int, const std::string&) override {}
  void add_bot_as_interlacutor_request(const std::string&) override {}
  void check_support_message_request() override {}

  void ShowUserProfile(int user_id, const std::optional<std::string>& name) override {
    records.ShowUserProfile(user_id, name);
  }
  void show_user_search_stage() override { records.show_user_search_stage({}); }
  void show_history(int user_id) override { records.show_history(user_id); }
  void show_rating() override { records.show_rating(); }
  void show_achive() override { records.show_achive(); }
  void show_statistic() override { records.show_statistic(); }

  Records records{game_};
};

}  // namespace quorin::community
