/*
 * Opens the record windows and passes server replies on to them. Profile cards are kept by user
 * id, so that a player has one at most. The search and the banners are reached through a single
 * handle each, while the history and rating windows register themselves with their askers when
 * they request a page.
 */
#include "screens/community/records/records.h"

#include "screens/community/records/achive.h"
#include "screens/community/records/achive_notification.h"
#include "screens/community/records/history.h"
#include "screens/community/records/rating.h"
#include "screens/community/records/statistic.h"
#include "screens/community/records/user_profile.h"
#include "screens/community/records/user_search.h"

namespace quorin::community {

namespace reply = protocol::reply;

void Records::ShowUserProfile(int user_id, const std::optional<std::string>& name) try {
  // The player's own data is at hand, so his card takes the reply's path without a request.
  if (user_id == USER_.user_id) showUserInfo_response({.result = true, .profile = USER_.header});
  else {
    link_.send_request_to_server(protocol::request::UserInfo{user_id, name});
    user_info.asked();
  }
} catch (...) {
  errors_.report("ShowUserProfile");
}

void Records::close_profile(int user_id) {
  // An unknown id yields an empty node, and nothing happens.
  if (const auto entry = profiles_.extract(user_id)) entry.mapped().remove();
}

void Records::show_user_search_stage() {
  user_search_ = kit_.scene().add<UserSearchClass>(game_);
  user_search_->create_user_search_stage();
}

void Records::show_history(int user_id) {
  auto history = kit_.scene().add<HistoryClass>(game_, history_pages);
  // Has to precede the request, which reads the row count of the list made here.
  history->create_history();
  history->history_request(user_id);
}

void Records::show_rating() {
  kit_.scene().add<RatingClass>(game_, rating_pages)->create_rating();
}

void Records::show_achive() {
  kit_.scene().add<AchiveClass>(game_)->create_achive_stage();
}

void Records::show_statistic() {
  kit_.scene().add<Statistic>(kit_);
}

void Records::end_banners() {
  achive_notification_.remove();
}

void Records::showUserInfo_response(const reply::ShowUserInfoResponse& reply) try {
  if (!reply.result) {
    kit_.popups.notice("error", "server_error");
  } else if (auto& card = profiles_[reply.profile.user_id]) {
    card->to_front();
    // An open card is raised and not filled again. Its cross is pushed anew for the back key, as
    // windows opened since may have come before it.
    kit_.back_key.push(card->close_control);
  } else {
    // `card` refers to the map's entry, which operator[] created if there was none, so this
    // assignment also stores the handle.
    card = kit_.scene().add<UserProfileClass>(game_);
    card->create_profile(reply);
  }
} catch (...) {
  errors_.report("showUserInfo_response");
}

void Records::user_searching_response(const reply::UserSearchingResponse& reply) {
  if (user_search_) user_search_->user_searching_response(reply);
}

void Records::send_bonus(const reply::SendBonus& bonus) {
  if (bonus.bonus_type == protocol::BonusType::none) return;
  // The view removes itself after its last banner, so the handle is tested for each bonus.
  if (!achive_notification_) achive_notification_ = kit_.scene().add<AchiveNotificationClass>(kit_, USER_);
  achive_notification_->announce(bonus);
}

}  // namespace quorin::community
