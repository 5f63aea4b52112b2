// The player's friends.
#pragma once

#include <set>

#include "protocol/users.h"
#include "screens/community/panels/list_panel.h"

namespace quorin::community {

class FriendsPanel : public ListPanel {
 public:
  FriendsPanel(Stage& stage, const ui::Game& game);

  void open() override;
  void close() override;

  void load_friends_response(const protocol::reply::LoadFriendsResponse& reply);
  void add_to_friends_response(const protocol::reply::AddToFriendsResponse& reply);
  void delete_from_friends_response(const protocol::reply::DeleteFromFriendsResponse& reply);

 private:
  void RowRender(Group& row, const Rect& plate, std::size_t index) override;
  void delete_friend(int user_id);
  bool listed(int user_id) const;

  std::vector<protocol::NamedUser> friends_array_;
  std::set<int> leaving_;  // Removed by the server; the row goes when the player has read so.
};

}  // namespace quorin::community
