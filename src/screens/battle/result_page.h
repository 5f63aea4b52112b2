// The page after a duel: the player's level and experience, five figures that count up one after the other,
// and the ways out.
#pragma once

#include "protocol/battle.h"
#include "screens/battle/scene/result_panel.h"
#include "ui/screens/feature.h"

namespace quorin::battle {

class ResultPage : public ResultPanel {
 public:
  ResultPage(Stage& stage, const ui::Game& game, const protocol::reply::WinCalculation& result,
             int seconds_fought);

 private:
  void add_level();
  void add_stripes();
  void add_buttons();
  void add_button(const std::string& name, int column, Action then = {});
  void draw_wc_text(int seconds_fought);
  double stripe_middle(int stripe) const;

  void fill_bar();
  void show_totals() override;
  double plain_share() const;
  double final_share() const;

  void exit_battle();
  void write_to_oponent() const;
  void change_friendship() const;

  const ui::Game game_;
  const protocol::reply::WinCalculation result_;
  Handle<Text> level_;
};

}  // namespace quorin::battle
