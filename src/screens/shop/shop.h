// The shop and its replies.
#pragma once

#include "ui/screens/feature.h"
#include "ui/screens/shop_screens.h"

namespace quorin::shop {

class Shop : public ui::ShopScreens, ui::Feature {
 public:
  using Feature::Feature;

  void show_shop() override {}
  bool SHOP_ON() const override { return false; }
  void show_money_tab() override {}
  void show_refil_popup() override {}
  void load_market() override {}
};

}  // namespace quorin::shop
