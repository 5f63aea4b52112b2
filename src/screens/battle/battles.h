// The battle, from its request to its result page.
#pragma once

#include "ui/screens/battle_screens.h"
#include "ui/screens/feature.h"
#include "ui/screens/hub_screens.h"

namespace quorin::battle {

class Battles : public ui::BattleScreens, ui::Feature {
 public:
  using Feature::Feature;

  void show_battle(int, int) override {}
  void check_in_battle_flag() override { screens_.hub->show_profile(); }
  void show_map_list() override {}
};

}  // namespace quorin::battle
