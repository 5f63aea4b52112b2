// The small health bar over a unit: green for the player's own, blue for the opponent's. Its origin is the
// middle of its top edge.
#pragma once

#include "screens/battle/scene/style.h"
#include "ui/view.h"

namespace quorin::battle {

class HpLine : public ui::View {
 public:
  HpLine(Stage& stage, ui::Kit& kit, const Style& style, bool own, double liveStart);

  void change_hp(double current);
  void hide_hp() { hide(); }
  void remove_all_hp() { clear(); }

  double fill_width() const { return hpGreen_->width(); }
  Color fill_color() const { return hpGreen_->color(); }

 private:
  double line_width_;
  double stub_;
  double liveStart_;
  Handle<Shape> hpGreen_;
};

}  // namespace quorin::battle
