// Leads a new player round the shop, up to his first purchase. The steps stand in the order in which they
// run.
#pragma once

#include "screens/shop/shop_screen.h"
#include "ui/tour_overlay.h"

namespace quorin::shop {

// Lasts no longer than the shop.
class ShopTour : public ui::TourOverlay {
 public:
  ShopTour(Stage& stage, ui::Kit& kit, ShopScreen& shop, Action on_end);

  void shop_tutorial_start();
  void card_bought();

 private:
  void shop_tutorial_cards_tab();
  void shop_tutorial_cards_slide();
  void shop_tutorial_cards_after_slide();
  void shop_tutorial_buster_tab();
  void shop_tutorial_deck_tab();
  void shop_tutorial_magic_tab();
  void shop_tutorial_bank_tab();
  void shop_tutorial_tap_card();
  void wait_for_first_card();
  void show_level(collection::ZoomedCard& view);
  void shop_tutorial_info_card();
  void wait_for_purchase();
  void shop_tutorial_end();

  void light_tab(const Node& tab, const Node& measure);

  ShopScreen& shop_;
  const Action on_end_;
  Listener awaited_;
  Handle<collection::ZoomedCard> view_;
  Handle<ui::TourArrow> view_arrow_;
  bool tutorial_buy_card_flag_ = false;
};

}  // namespace quorin::shop
