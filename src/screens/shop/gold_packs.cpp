/*
 * Shows the gold packs as a row of tiles over a dimmed screen and passes the chosen one to buy_. A
 * tap on a tile goes to show_buy_message(), which marks the tile, writes the offer and reveals the
 * buy button; that button reads chosen_ when clicked.
 */
#include "screens/shop/gold_packs.h"

#include <fmt/core.h>

namespace quorin::shop {
namespace {

using protocol::gold_packs;

constexpr double dimming = 0.21;
constexpr double idle_alpha = 0.1;
constexpr double chosen_alpha = 0.8;
constexpr Color tile_fill{24, 47, 69};
constexpr Color tile_border{0, 155, 0};
constexpr Color gold_color{230, 230, 0};
constexpr Color price_color{0, 200, 0};
constexpr Color info_color{255, 155, 55};

}  // namespace

// Whatever fails, the veil gets its close button.
void GoldPacks::create() {
  add_rect(kit_.metrics.screen, Color::black)->set_alpha(dimming).swallow_touches();
  try {
    add_image("images/menu/popup/bg_pop_up.png", panel_);
    // Tiles are added in the order of the packs, so an index into gold_packs also finds the tile
    // in buy_buttons_.
    for (std::size_t pack = 0; pack < gold_packs.size(); ++pack) add_tile(pack);

    // Any tile would do, as they share one top and height. The text's centre lies a quarter of a
    // tile below them.
    const Rect tile = tile_area(0);
    buy_info_ = add_text("", 0.15 * tile.height, info_color);
    buy_info_->limit(0.9 * panel_.width).move_to(W / 2, tile.top() + 1.25 * tile.height);
    add_buy_button();
  } catch (...) {
    errors_.report("show_refil_popup");
  }
  close_shop_popup();
}

Rect GoldPacks::tile_area(std::size_t pack) const {
  // Each tile is centred in its column. With 5 packs in a panel 800 wide, columns are 160 and
  // tiles 100, so the second tile starts 160 + 30 = 190 from the panel's left. Beyond 8 packs the
  // tiles would overlap.
  const double column = panel_.width / gold_packs.size();
  const double width = panel_.width / 8;
  return {panel_.left() + static_cast<double>(pack) * column + (column - width) / 2,
          panel_.top() + panel_.height / 5, width, panel_.height / 2.5};
}

void GoldPacks::add_tile(std::size_t pack) {
  const Rect area = tile_area(pack);
  auto tile = add_group();
  buy_buttons_.push_back(tile->add_rect(area, tile_fill));
  buy_buttons_.back()->set_stroke(3, tile_border).set_alpha(idle_alpha);

  auto amount = tile->add_text(std::to_string(gold_packs[pack].gold), 0.23 * area.height, gold_color);
  amount->limit(0.9 * area.width).move_to(area.at({0.5, 0.3}));
  auto coin = tile->add_image("images/game/header/gold.png");
  coin->fit_height(0.5 * kit_.metrics.header_bg_height)
      .place(Anchor::top, amount->bounds().at(Anchor::bottom));
  auto price = tile->add_text(fmt::format("${}", gold_packs[pack].text), 0.17 * area.height, price_color);
  price->limit(0.9 * area.width).place(Anchor::top, coin->bounds().at(Anchor::bottom));

  tile->on_release([this, pack] {
    sounds_.play(sounds_.button_click);
    show_buy_message(pack);
  });
}

void GoldPacks::add_buy_button() {
  buy_button_ = ui::add_button(*this, languages_.picture("images/game/shop", "buy"));
  // Hidden until a pack is chosen. The width is set first because the next line reads the height
  // that results.
  buy_button_->fit_width(0.2 * W).hide();
  buy_button_->place(Anchor::top, W / 2, panel_.bottom() - 1.2 * buy_button_->height());
  buy_button_->on_click([this] {
    sounds_.play(sounds_.button_click);
    buy_(gold_packs[chosen_]);
  });
}

void GoldPacks::show_buy_message(std::size_t pack) try {
  // The old tile is dimmed before the new one is lit, so a second tap on the same pack leaves it
  // lit.
  buy_buttons_[chosen_]->set_alpha(idle_alpha);
  buy_buttons_[pack]->set_alpha(chosen_alpha);
  chosen_ = pack;
  buy_info_->set_text(fmt::format("{}{}{}{}$", languages_("popup", "buy"), gold_packs[pack].gold,
                                  languages_("popup", "gold_coins_for_more5"), gold_packs[pack].text));
  buy_button_->show();
} catch (...) {
  errors_.report("show_buy_message");
}

void GoldPacks::close_shop_popup() try {
  const auto close = ui::add_close_control(
      kit_, *this, "images/game/main/close", 0.1 * H,
      [this] {
        sounds_.play(sounds_.popup_close);
        remove();
      },
      "close_shop_popup");
  close->place(Anchor::top_left, panel_.right() - 1.2 * close->width(), panel_.top() + close->height() / 4);
  kit_.back_key.push(close);
} catch (...) {
  errors_.report("close_shop_popup");
}

}  // namespace quorin::shop
