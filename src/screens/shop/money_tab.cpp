/*
 * Lays out two blocks side by side, each a title picture above a panel of three icons, and ties
 * the caller's action to the release of each panel.
 */
#include "screens/shop/money_tab.h"

#include <fmt/core.h>

namespace quorin::shop {

MoneyTab::MoneyTab(Stage& stage, ui::Kit& kit, const Rect& lining, Action exchange, Action buy_gold)
    : View(stage, kit) {
  add_block(lining.at({0.25, 0.5}), "ex_service_text.png", {"gold", "arrows", "silver"}, std::move(exchange));
  add_block(lining.at({0.75, 0.5}), "buy_gold_text.png", {"money", "arrows", "gold"}, std::move(buy_gold));
}

void MoneyTab::add_block(Point centre, std::string_view title, const std::array<const char*, 3>& icons,
                         Action action) {
  const Rect area{0, 0, 0.38 * W, 0.31 * H};
  auto block = add_group();
  auto txt = block->add_image(languages_.picture("images/game/shop", title));
  txt->fit_height(0.07 * H).place(Anchor::bottom, area.centre().x, -txt->height() / 6);

  // The title belongs to the block and not to this group, so it does not react to a release.
  auto bg = block->add_group();
  bg->add_image("images/game/shop/exchange_block.png", area);
  double across = 0;
  for (const char* icon : icons) {
    // The icons stand at 0.25, 0.5 and 0.75 of the panel's width.
    across += 0.25;
    bg->add_image(fmt::format("images/game/shop/{}.png", icon))
        ->fit_width(0.12 * H)
        .move_to(area.at({across, 0.5}));
  }
  bg->on_release(std::move(action));
  block->place(Anchor::centre, centre);
}

}  // namespace quorin::shop
