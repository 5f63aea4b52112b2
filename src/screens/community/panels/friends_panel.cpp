/*
 * Keeps the friends in `friends_array_` and shows them as rows. Whatever changes the array then
 * calls `show_rows` with its new size, because `RowRender` finds its entry by index. A deletion
 * takes two steps: the count drops and a notice appears at once, but the entry goes only when the
 * notice calls back, and `leaving_` holds its id in between.
 */
#include "screens/community/panels/friends_panel.h"

#include <algorithm>

#include "protocol/escape.h"
#include "ui/screens/community_screens.h"

namespace quorin::community {

namespace reply = protocol::reply;

FriendsPanel::FriendsPanel(Stage& stage, const ui::Game& game)
    : ListPanel(stage, game, {"have_no_friend", 1}, game.kit.metrics.header_text_size) {}

void FriendsPanel::open() try { Panel::open(); } catch (...) {
  errors_.report("user_friends.show_friends");
}

void FriendsPanel::close() try {
  sounds_.play(sounds_.popup_close);
  Panel::close();
} catch (...) {
  errors_.report("user_friends.return_button_listner");
}

void FriendsPanel::RowRender(Group& row, const Rect& plate, std::size_t index) try {
  // An index past the end throws and is reported, so that row stays empty.
  const protocol::NamedUser& entry = friends_array_.at(index);
  auto name = row.add_text(protocol::unescape(entry.user_name), text_size_, Color::black);
  name->limit(0.9 * plate.width, plate.height).move_to(plate.centre());
  // The id is copied, as the entry may move or go while the row is still there.
  row.on_tap([this, id = entry.user_id] { game_.screens.community->ShowUserProfile(id, ""); });
} catch (...) {
  errors_.report("user_friends.RowRender");
}

void FriendsPanel::load_friends_response(const reply::LoadFriendsResponse& reply) try {
  // A refused reply leaves the earlier list as it was.
  if (!reply.result) return;
  friends_array_ = reply.data;
  show_rows(friends_array_.size());
} catch (...) {
  errors_.report("user_friends.load_friends_response");
}

// An answer may come twice: a friend who is listed already, or no longer, changes nothing.
void FriendsPanel::add_to_friends_response(const reply::AddToFriendsResponse& reply) try {
  if (!reply.result || listed(reply.added.user_id)) return;
  ++game_.USER.header.friends_count;
  friends_array_.push_back(reply.added);
  show_rows(friends_array_.size());
  // Brings the panel up, so the player sees the friend added.
  open();
} catch (...) {
  errors_.report("user_friends.add_to_friends_response");
}

void FriendsPanel::delete_from_friends_response(const reply::DeleteFromFriendsResponse& reply) try {
  // Until the notice calls back the friend is still listed, so the failed second insertion is what
  // stops a repeated reply: a count of 5 becomes 4, not 3. Inserting last keeps unlisted ids out
  // of `leaving_`.
  if (!reply.result || !listed(reply.user_id) || !leaving_.insert(reply.user_id).second) return;
  --game_.USER.header.friends_count;
  // The panel may be gone when the notice calls back, hence the handle.
  kit_.popups.notice("success", "deleted_friend", [self = Handle(*this), id = reply.user_id] {
    if (self) self->delete_friend(id);
  });
} catch (...) {
  errors_.report("user_friends.delete_from_friends_response");
}

void FriendsPanel::delete_friend(int user_id) try {
  // Frees the id, so that a friend added again later can also be deleted again.
  leaving_.erase(user_id);
  std::erase_if(friends_array_, [user_id](const auto& entry) { return entry.user_id == user_id; });
  show_rows(friends_array_.size());
} catch (...) {
  errors_.report("user_friends.delete_friend");
}

bool FriendsPanel::listed(int user_id) const {
  return std::ranges::find(friends_array_, user_id, &protocol::NamedUser::user_id) != friends_array_.end();
}

}  // namespace quorin::community
