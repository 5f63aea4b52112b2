// What the battle offers the other features.
#pragma once

namespace quorin::ui {

class BattleScreens {
 public:
  virtual ~BattleScreens() = default;

  virtual void show_battle(int battle_type, int company_level) = 0;
  // After a login: re-enters a running battle, or the search for one, or else shows the hub.
  virtual void check_in_battle_flag() = 0;
  virtual void show_map_list() = 0;
};

}  // namespace quorin::ui
