#include "screens/battle/scene/hp_line.h"

#include <algorithm>
#include <cmath>

namespace quorin::battle {
namespace {

constexpr Color own_fill{9, 236, 0};
constexpr Color enemy_fill{0, 180, 244};

}  // namespace

HpLine::HpLine(Stage& stage, ui::Kit& kit, const Style& style, bool own, double liveStart)
    : View(stage, kit), line_width_(0.07 * W), stub_(style.hp_line_stub), liveStart_(liveStart) {
  const double length = std::floor(line_width_) + stub_;
  const Rect bar{-length / 2, 0, length, 0.005 * H};
  const double outline = style.hp_line_outline;
  add_rect(Rect::around(bar.centre(), {bar.width + 2 * outline, bar.height + 2 * outline}), Color::black);
  add_rect(bar, Color::red);
  hpGreen_ = add_rect(bar, own ? own_fill : enemy_fill);
  hpGreen_->set_anchor(Anchor::top_left);
}

// A unit that is healed beyond its full health has a longer bar, though never one longer than the screen.
void HpLine::change_hp(double current) {
  const double fill = liveStart_ > 0 ? std::clamp(line_width_ * current / liveStart_, 0.0, W) : 0;
  hpGreen_->resize({std::floor(fill) + stub_, hpGreen_->own_bounds().height});
}

}  // namespace quorin::battle
