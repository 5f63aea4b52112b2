// The campaign's map: a picture two screens wide, dragged by the finger, with a point for each level.
#pragma once

#include "ui/game_design.h"
#include "ui/screens/feature.h"

namespace quorin::hub {

class CompanyClass : public ui::GameDesignClass {
 public:
  CompanyClass(Stage& stage, const ui::Game& game);

  // `show_alert_in_company` tells whether the campaign has been introduced in this run.
  void create(bool& show_alert_in_company);
  void hide() { delete_self(); }

 private:
  void add_map();
  void add_point(int level);
  void centre_on_current_level();
  void add_close_button();

  void company_unit_listner(const Touch& touch);
  void company_play_button_listner(int level);
  void tutorial_play_button_listner();

  const ui::Game game_;
  const int company_level_;
  Handle<Group> sliding_group_;
  Point reference_;  // Where the finger was when the map last followed it, for each axis on its own.
};

}  // namespace quorin::hub
