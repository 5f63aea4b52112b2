// The shop and its replies.
#pragma once

#include "protocol/shop.h"
#include "ui/screens/feature.h"
#include "ui/screens/shop_screens.h"

namespace quorin::shop {

class GoldPacks;
class Market;
class ShopScreen;
class ShopTour;

// The methods that take a reply are driven by the server, and the overrides by other screens
// through the ShopScreens interface.
class Shop : public ui::ShopScreens, ui::Feature {
 public:
  // The market is held by reference and must outlive the shop.
  Shop(const ui::Game& game, Market& market) : Feature(game), market_(market) {}

  void show_shop() override;
  // Read from the handle, so there is no separate flag to keep in step.
  bool SHOP_ON() const override { return static_cast<bool>(shop_main_group_); }
  void show_money_tab() override;
  void show_refil_popup() override;
  void load_market() override;
  void forward_store_purchases() override;

  void buy_card(const protocol::reply::BuyCard& purchase);
  void buy_buster_response(const protocol::reply::BuyBusterResponse& response);
  void no_money(const protocol::reply::NoMoney& refusal);
  void info_exch();

 private:
  void shop_return_button_listner();
  void hide_shop();
  void shop_tutorial_clear();
  void exchange_money();
  void add_gold(const protocol::GoldPack& pack);

  Market& market_;
  // The market forwards purchases for as long as the lifetime taken from this scope lasts.
  Scope login_;
  Handle<ShopScreen> shop_main_group_;
  Handle<ShopTour> tutorial_;
  Handle<GoldPacks> refil_popup_main_group_;
};

}  // namespace quorin::shop
