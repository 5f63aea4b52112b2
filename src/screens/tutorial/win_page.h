// The page after the tutorial's victory: the experience bar fills, and then five figures count up.
#pragma once

#include "screens/battle/scene/result_panel.h"

namespace quorin::tutorial {

// Made on the device. The tutorial is always won, and earns no experience.
struct Result {
  int level = 0;
  int current_exp = 0;
  int max_exp = 0;
  int silver = 0;  // Earned.
  int company_level = 0;
  int my_loose = 0;
  int oponent_loose = 1;
  int seconds_fought = 0;
};

class WinPage : public battle::ResultPanel {
 public:
  WinPage(Stage& stage, ui::Kit& kit, const Result& result, Action tutorial_exit_battle);

 private:
  // Returns the experience bar's frame.
  Rect add_level(int level);
  Rect add_continue_button(Action action);
  void add_figures(const Result& result, double bar_bottom, double button_y);
  void show_totals() override;

  const double share_;  // Of the experience bar.
  Handle<Text> minutes_;
  Handle<Text> colon_;
};

}  // namespace quorin::tutorial
