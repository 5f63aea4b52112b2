// What the shop offers the other features.
#pragma once

namespace quorin::ui {

class ShopScreens {
 public:
  virtual ~ShopScreens() = default;

  virtual void show_shop() = 0;
  virtual bool SHOP_ON() const = 0;
  // Of the shop that is open.
  virtual void show_money_tab() = 0;
  virtual void show_refil_popup() = 0;
  // For the start screen: initialises the platform's store the first time, and holds its purchases back
  virtual void load_market() = 0;
  // until this is called after a login.
  virtual void forward_store_purchases() = 0;

  // The next opening of the shop starts its tour.
  bool get_begin_shop_tutorial = false;
};

}  // namespace quorin::ui
