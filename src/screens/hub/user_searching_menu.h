// The settings' own search for players. No control opens it, and the server's results go to the community's
// search dialog instead.
#pragma once

#include "ui/screens/feature.h"
#include "ui/view.h"

namespace quorin::hub {

class UserSearchingMenu : public ui::View {
 public:
  UserSearchingMenu(Stage& stage, const ui::Game& game, const Rect& area);

  void user_searching_response(const protocol::reply::UserSearchingResponse& reply);

 private:
  core::ServerLink& link_;
  const ui::Screens& screens_;
  Rect results_area_;
  Handle<Group> results_;
};

}  // namespace quorin::hub
