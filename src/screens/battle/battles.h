// The battle, from its request to its result page.
#pragma once

#include "protocol/battle.h"
#include "ui/screens/battle_screens.h"
#include "ui/screens/feature.h"
#include "ui/watchdog.h"

namespace quorin::battle {

class Battle;

class Battles : public ui::BattleScreens, ui::Feature {
 public:
  Battles(const ui::Game& game, ui::Watchdog& watchdog) : Feature(game), watchdog_(watchdog) {}

  void show_battle(int battle_type, int company_level) override;
  void check_in_battle_flag() override;
  void show_map_list() override;

  void set_oponent(const protocol::reply::SetOponent& start);
  void win_calculation(const protocol::reply::WinCalculation& result);
  // In place of the result, when it does not come in time or cannot be read: the battle is over all the same.
  void end_without_result();

  // From the opponent's coming to the result. The other messages of a battle are for it, or for nobody.
  const Handle<Battle>& battle() const { return battle_; }

 private:
  void make_battle_stage(protocol::BattleType battle_type);
  void show_tips(protocol::BattleType battle_type);
  void make_battle_requset(protocol::BattleType battle_type, int company_level);
  void hide_tips();
  void hide_battle();

  ui::Watchdog& watchdog_;
  bool waiting_ = false;           // For an opponent, under the loading layer.
  Handle<Group> tips_main_group_;  // Meanwhile, unless it could not be built.
  Handle<Battle> battle_;
};

}  // namespace quorin::battle
