/*
 * Lays the block out for the left corner, then makes it the opponent's by mirroring the panel,
 * changing the bar's picture and moving everything to the right edge. The bar shows health as a
 * share of the full health given at creation.
 */
#include "screens/battle/scene/name_block.h"

#include "screens/battle/scene/panels.h"

namespace quorin::battle {
namespace {

constexpr double bar_share = 0.2;  // Of the screen's width.
constexpr double border = 0.045;   // Of the block's width, on its inner side.

}  // namespace

NameBlock::NameBlock(Stage& stage, ui::Kit& kit, const Contender& contender, bool own)
    : View(stage, kit),
      health_(contender.health),
      health_current_(contender.health_current),
      bg_(add_panel(*this, "header_name_block")) {
  const auto [w, h] = bg_->fit_width(0.25 * W).bounds().size();
  bg_->move_to(w / 2, h / 2);
  add_text(contender.login, 0.3 * h)->limit(0.8 * w).move_to(w / 2, 0.2 * h);

  bar_ = add<ui::ProgressBarClass>(kit);
  bar_->create(bar_share);
  // With W = 1024 the block is 256 wide, and the bar starts at 19.84 for the player and at 31.36
  // for the opponent.
  bar_->move_to((w - bar_share * W + (own ? -border : border) * w) / 2, 0.4 * h);
  show_health(contender.health_current);

  if (own) return;
  bg_->mirror();
  bar_->green->set_picture("images/game/header/progress_bar_blue.png");
  set_x(W - w);
}

void NameBlock::show_health(double health_current) {
  // A full health of 0 gives an empty bar instead of a division by zero.
  bar_->change_value(health_ > 0 ? health_current / health_ : 0);
}

void NameBlock::set_health_current(double value) {
  health_current_ = value;
  if (value > 0) show_health(value);
}

}  // namespace quorin::battle
