/*
 * Builds a panel with two tabs over a block of numbered sample lines. Choosing a tab clears the
 * block and fills it again with that tab's number of lines.
 */
#include "screens/community/records/statistic.h"

#include "engine/widgets/tab_bar.h"

namespace quorin::community {

Statistic::Statistic(Stage& stage, ui::Kit& kit) : GameDesignClass(stage, kit) {
  const double bar_height = kit.metrics.header_bg_height;
  create_group({.y = bar_height});
  bg_not_toch();
  // The group starts one bar's height down, so these are its own coordinates: the panel leaves a
  // tenth of the bar's height free above and below.
  const Rect panel = Rect::around({W / 2, (H - bar_height) / 2}, {0.98 * W, H - 1.2 * bar_height});
  unit->add_image("images/game/settings/bg.png", panel);

  const engine::TabBarLook look{0.8 * W,
                                {0.1 * W, 0.06 * H},
                                languages_.picture("images/game/shop", "cards_tab_active.png"),
                                languages_.picture("images/game/shop", "cards_tab_not_active.png")};
  auto tabs = unit->add<engine::TabBar>(
      look, std::vector{languages_("rating", "top_players"), languages_("rating", "your_history")});
  tabs->move_to(W / 2, panel.top() + look.tab_size.height);
  tabs->on_select([this](std::size_t tab) { tab == 0 ? show_top_users() : show_history_users(); });

  // Has to exist before the first fill below.
  samples_ = add_group();
  show_top_users();
}

void Statistic::show_samples(int count) {
  samples_->clear();
  for (int i = 1; i <= count; ++i) {
    auto text = samples_->add_text(languages_("rating", "sample_player") + std::to_string(i), 0.02 * W);
    // Lines close up when there are many: 15 get at most 0.62 H / 15, about 0.041 H each, so the
    // last stays within 0.92 H.
    text->move_to(W / 2, 0.3 * H + i * std::min(text->height(), 0.62 * H / count));
  }
}

}  // namespace quorin::community
