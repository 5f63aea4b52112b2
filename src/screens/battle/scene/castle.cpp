/*
 * Draws the castle of a map, sized by the screen's height, and darkens it briefly when it is hit.
 */
#include "screens/battle/scene/castle.h"

#include <fmt/core.h>

namespace quorin::battle {
namespace {

constexpr Color shaken{200, 200, 200};
constexpr Millis flash_time = 100;

}  // namespace

Castle::Castle(Stage& stage, ui::Kit& kit, const protocol::BattleMap& map, BattleSounds& sounds)
    : View(stage, kit), battle_sounds_(sounds), placement_(maps::castel_array(map.type, map.first)) {
  add_image(fmt::format("images/game/battle/castels/{}.png", map.type))
      ->fit_width(placement_.scale * H)
      .place(Anchor::top_left, 0, 0);
  set_y(placement_.y_pos);
}

void Castle::set_position_for_oponent() {
  // The offset from 2 * W counts in castle widths: -0.5 at a width of 200 gives 2 * W - 100.
  mirror().set_x(2 * W + width() * placement_.x_oponent_pos);
}

void Castle::draw_damage(int player_id) {
  battle_sounds_.tower_hit(player_id);
  set_color(shaken);
  // A new hit replaces the pending task, so the flash ends 100 ms after the last one.
  flash_.replace(after(flash_time, [this] { set_color(Color::white); }));
}

}  // namespace quorin::battle
