/*
 * Fills the bottom of the loading screen with a strip on which a randomly picked tip is replaced
 * every three seconds. An ordinary battle also gets a banner at the top that says a player is
 * being searched for.
 */
#include "screens/battle/tips_panel.h"

namespace quorin::battle {
namespace {

constexpr const char* strip_picture = "images/menu/popup/tips_bg.png";
constexpr Color orange{255, 155, 55};
constexpr Millis tip_time = 3000;

}  // namespace

TipsPanel::TipsPanel(Stage& stage, ui::Kit& kit, protocol::BattleType battle_type)
    : View(stage, kit), string_tips_(languages_.tips()) {
  const Rect strip{0, 0.82 * H, W, 0.18 * H};
  add_image(strip_picture, strip);
  if (battle_type == protocol::BattleType::ordinary) add_banner();
  // With no tips there is nothing to pick from, so neither the text nor the timer is made and
  // print_tips never runs.
  if (string_tips_.empty()) return;

  txt_ = add_text("", 0.065 * H, orange);
  txt_->wrap(0.9 * W, Text::Align::centre).limit(0.9 * W, 0.87 * strip.height).move_to(strip.centre());
  print_tips();
  every(tip_time, [this] { print_tips(); });
}

void TipsPanel::add_banner() {
  const Rect banner{0.34 * W, 0, 0.32 * W, 0.07 * H};
  // The negative height turns the strip's picture upside down for the upper edge.
  add_image(strip_picture)->stretch(banner.width, -banner.height).move_to(banner.centre());
  add_text(languages_("battle", "searching_for_player"), 0.05 * H, orange)
      ->limit(0.92 * banner.width)
      .move_to(banner.centre());
}

void TipsPanel::print_tips() {
  txt_->set_text(kit_.random.pick(string_tips_));
}

}  // namespace quorin::battle
