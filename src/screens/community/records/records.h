// What is known of the players: profile cards, the search, the history, the ratings and the achievements.
#pragma once

#include <map>

#include "core/reply_table.h"
#include "protocol/records.h"
#include "ui/screens/feature.h"

namespace quorin::community {

class AchiveNotificationClass;
class HistoryClass;
class RatingClass;
class UserProfileClass;
class UserSearchClass;

class Records : ui::Feature {
 public:
  using Feature::Feature;

  // An empty name travels as "no name given". Every screen asks for a card here.
  void ShowUserProfile(int user_id, const std::optional<std::string>& name);
  // A card opens over whatever shows, so only one that was asked for may.
  core::Awaited user_info{link_.awaited};
  // If that player's card is open.
  void close_profile(int user_id);

  void show_user_search_stage();
  void show_history(int user_id);
  void show_rating();
  void show_achive();
  void show_statistic();
  // At a logout: the banners still waiting belong to the account that leaves.
  void end_banners();

  // A page goes to the window that asked for it, and is dropped when that is closed.
  core::Askers<HistoryClass> history_pages{link_.awaited};
  core::Askers<RatingClass> rating_pages{link_.awaited};

  // Any other answer goes to the window opened last.
  void showUserInfo_response(const protocol::reply::ShowUserInfoResponse& reply);
  void user_searching_response(const protocol::reply::UserSearchingResponse& reply);
  void send_bonus(const protocol::reply::SendBonus& bonus);

 private:
  std::map<int, Handle<UserProfileClass>> profiles_;
  Handle<UserSearchClass> user_search_;
  Handle<AchiveNotificationClass> achive_notification_;
};

}  // namespace quorin::community
