/*
 * Counts down from 300 to 0 at the top of the screen, with reading_ as its only state: each tick
 * lowers it, and show_time draws it and cancels the ticks at 0.
 */
#include "screens/battle/scene/battle_clock.h"

#include <fmt/core.h>

#include <algorithm>

#include "screens/battle/scene/panels.h"

namespace quorin::battle {

BattleClock::BattleClock(Stage& stage, ui::Kit& kit, double text_size, int gone_by) : View(stage, kit) {
  const auto bg = add_panel(*this, "timer_bg");
  bg->stretch(0.2 * W, 0.19 * W * bg->height() / bg->width()).place(Anchor::top, W / 2, 0);
  clockField_ = add_text("", text_size);
  clockField_->move_to(bg->bounds().centre());
  show_time(battle_seconds);

  const int at_start = battle_seconds - std::clamp(gone_by, 0, battle_seconds);
  // The clock opens at 05:00 even after a re-entry, and the first tick catches up: with 60 seconds
  // gone, min(300, 240) - 1 shows 03:59.
  clockTimer_ = every(1000, [this, at_start] { show_time(std::max(std::min(reading_, at_start) - 1, 0)); });
}

void BattleClock::show_time(int remaining) {
  reading_ = remaining;
  clockField_->set_text(fmt::format("{:02}:{:02}", remaining / 60, remaining % 60));
  if (remaining == 0) stop();
}

}  // namespace quorin::battle
