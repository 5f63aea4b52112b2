// The banners that announce new achievements over the top of the screen, one after the other.
#pragma once

#include <deque>
#include <optional>

#include "player/user.h"
#include "ui/view.h"

namespace quorin::community {

class AchiveNotificationClass : public ui::View {
 public:
  using Bonus = protocol::reply::SendBonus;

  AchiveNotificationClass(Stage& stage, ui::Kit& kit, player::User& user)
      : View(stage, kit), USER_(user), banner_height_(H / 5) {}

  void announce(const Bonus& bonus);

 private:
  void show_bonus();
  void create_bonus_stage(const Bonus& bonus);
  void add_reward(const Bonus& bonus);
  Text& write(const std::string& text, Color color, Point start, std::optional<double> right);
  void mark_earned(const Bonus& bonus);
  void hide_bonus();
  void finish();

  player::User& USER_;
  const double banner_height_;
  std::deque<Bonus> queue_;  // Its first entry is on the screen.
  Handle<Group> unit_;
  Task next_step_;               // The slide in, then the stay.
  bool emergency_flag_ = false;  // The banner is leaving.
};

}  // namespace quorin::community
