#include "screens/shop/shop_tour.h"

#include <utility>

namespace quorin::shop {

using Pointing = ui::TourArrow::Pointing;

ShopTour::ShopTour(Stage& stage, ui::Kit& kit, ShopScreen& shop, Action on_end)
    : TourOverlay(stage, kit), shop_(shop), on_end_(std::move(on_end)) {
  shop.tie(*this);
}

void ShopTour::shop_tutorial_start() try {
  shop_.set_locked(true);
  light(Rect::around({W / 2, H / 2}, {0.465 * H, 0.465 * H}));
  say("this_is_shop", "here_you_can_buy_cards_and_magic", [this] { shop_tutorial_cards_tab(); });
} catch (...) {
  fail("shop_tutorial_start");
}

void ShopTour::shop_tutorial_cards_tab() try {
  light_tab(shop_.tab(ShopScreen::cards_tab), shop_.tab(ShopScreen::cards_tab));
  say("this_card_tab", "it_contains_cards_to_buy", [this] { shop_tutorial_cards_slide(); });
} catch (...) {
  fail("shop_tutorial_cards_tab");
}

void ShopTour::shop_tutorial_cards_slide() {
  uncover();
  arrow().sweep(W, 0, H / 2);
  awaited_ = kit_.paging.released.connect(lifetime(), [this] { shop_tutorial_cards_after_slide(); });
}

void ShopTour::shop_tutorial_cards_after_slide() {
  awaited_.cancel();
  arrow().put_away();
  say("all_right", "in_the_store_text", [this] { shop_tutorial_buster_tab(); });
}

void ShopTour::shop_tutorial_buster_tab() try {
  light_tab(shop_.tab(ShopScreen::busters_tab), shop_.tab(ShopScreen::busters_tab));
  say("busters_tab", "in_this_tab_you_can_buy", [this] { shop_tutorial_deck_tab(); });
} catch (...) {
  fail("shop_tutorial_buster_tab");
}

void ShopTour::shop_tutorial_deck_tab() try {
  light_tab(shop_.tab(ShopScreen::decks_tab), shop_.tab(ShopScreen::busters_tab));
  say("deck_tab", "in_this_tab_you_can_see_card_deck", [this] { shop_tutorial_magic_tab(); });
} catch (...) {
  fail("shop_tutorial_deck_tab");
}

void ShopTour::shop_tutorial_magic_tab() try {
  light_tab(shop_.tab(ShopScreen::magic_tab), shop_.tab(ShopScreen::cards_tab));
  say("magic_tab", "it_contains_all_magic_cards", [this] { shop_tutorial_bank_tab(); });
} catch (...) {
  fail("shop_tutorial_magic_tab");
}

void ShopTour::shop_tutorial_bank_tab() try {
  light_tab(shop_.tab(ShopScreen::money_tab), shop_.tab(ShopScreen::cards_tab));
  say("bank_tab", "here_you_can_buy_gold", [this] { shop_tutorial_tap_card(); });
} catch (...) {
  fail("shop_tutorial_bank_tab");
}

void ShopTour::shop_tutorial_tap_card() {
  darken();
  shop_.all_cards().pager().jump_to(0);
  say("card_info", "now_tap_on_first_card_on_first_page_see_card_info", [this] { wait_for_first_card(); });
}

void ShopTour::wait_for_first_card() try {
  uncover();
  const Handle<ui::CardFace> first = shop_.all_cards().tiles().at(0);
  const Rect tile = first->screen_bounds();
  arrow().point_at(tile, Pointing::left, tile.width / 2, first->image);
  shop_.set_first_card_enabled(true);
  shop_.card_opened.connect(lifetime(), [this](collection::ZoomedCard& view) { show_level(view); });
} catch (...) {
  fail("shop_tutorial_tap_card");
}

// The view loses its close button only once the step stands: until then it is the way out.
void ShopTour::show_level(collection::ZoomedCard& view) try {
  const Rect badge = view.front->level_info->screen_bounds();
  auto pointer = view.add<ui::TourArrow>(kit_);
  // A narrow screen leaves no room to the left of the card.
  pointer->point_at(badge, badge.left() > pointer->width() ? Pointing::right : Pointing::left,
                    pointer->length() / 2);
  shop_.set_first_card_enabled(false);
  arrow().put_away();
  view_ = view;
  view_arrow_ = pointer;
  view.close_button.remove();
  say("card_info", "this_level_of_card", [this] { shop_tutorial_info_card(); });
} catch (...) {
  fail("shop_tutorial_tap_card");
}

void ShopTour::shop_tutorial_info_card() try {
  const Rect within_reach{0, 0, W - 1.5 * view_arrow_->width(), H};
  view_arrow_->point_at(view_->back->screen_bounds().intersected(within_reach), Pointing::left,
                        view_arrow_->length() / 2);
  say("card_info", "this_is_card_stats", [this] { wait_for_purchase(); });
} catch (...) {
  fail("shop_tutorial_info_card");
}

// With neither Buy nor a close button the view would be a dead end, so then the tour ends here.
void ShopTour::wait_for_purchase() {
  if (!view_->buy_button) {
    view_.remove();
    return on_end_();
  }
  tutorial_buy_card_flag_ = true;
  // It swings away from the button, so as not to cover it.
  view_arrow_->point_at(view_->buy_button->screen_bounds(), Pointing::left, -view_arrow_->length() / 2);
}

void ShopTour::card_bought() {
  if (std::exchange(tutorial_buy_card_flag_, false)) shop_tutorial_end();
}

void ShopTour::shop_tutorial_end() {
  say("congratulations", "you_have_comleted_tutorial", on_end_);
}

// The circle stays on the row of the tabs, and keeps its size while it moves along it: that of the cards tab,
// then of the busters sub-tab.
void ShopTour::light_tab(const Node& tab, const Node& measure) {
  const double diameter = 1.5 * measure.screen_bounds().width;
  const Point centre{tab.screen_bounds().centre().x,
                     shop_.tab(ShopScreen::cards_tab).screen_bounds().centre().y};
  light(Rect::around(centre, {diameter, diameter}));
}

}  // namespace quorin::shop
