// A player's card: his level and statistics and, unless it is the player's own, a way to write to him and to
// befriend him.
#pragma once

#include "screens/community/records/record_window.h"

namespace quorin::community {

class UserProfileClass : public RecordWindow {
 public:
  using RecordWindow::RecordWindow;

  void create_profile(const protocol::reply::ShowUserInfoResponse& record);
  void close() override;

 private:
  bool own() const { return profile_.user_id == game_.USER.header.user_id; }
  bool bot() const { return profile_.user_id == protocol::bot_user_id; }

  void rebild_title();
  void fill_profile();
  void add_statistics();
  void add_buttons();
  void write_message();
  void change_friendship();

  protocol::Profile profile_;
  bool is_friend_ = false;
};

}  // namespace quorin::community
