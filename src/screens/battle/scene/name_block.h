// A top corner of a battle: a player's login and the health of his castle.
#pragma once

#include "ui/progress_bar.h"

namespace quorin::battle {

struct Contender {
  std::string login;
  double health = 0;  // His castle's, when whole.
  double health_current = 0;
};

class NameBlock : public ui::View {
 public:
  // The player's own stands on the left, the opponent's on the right.
  NameBlock(Stage& stage, ui::Kit& kit, const Contender& contender, bool own);

  // The panel, on the screen.
  Rect area() const { return bg_->screen_bounds(); }

  void show_health(double health_current);
  // As the server reports it. The bar keeps its fill for a value of 0 or less.
  void set_health_current(double value);
  double health_current() const { return health_current_; }
  // The share of the bar that is filled.
  double fill() const { return bar_->green->x() / bar_->back->width(); }

 private:
  double health_;
  double health_current_;
  Handle<Image> bg_;
  Handle<ui::ProgressBarClass> bar_;
};

}  // namespace quorin::battle
