// The popup in which a pack of gold is chosen and bought. It opens over any screen.
#pragma once

#include "protocol/shop.h"
#include "ui/view.h"

namespace quorin::shop {

class GoldPacks : public ui::View {
 public:
  using Order = std::function<void(const protocol::GoldPack&)>;

  GoldPacks(Stage& stage, ui::Kit& kit, Order buy) : View(stage, kit), buy_(std::move(buy)) {}

  void create();

 private:
  Rect tile_area(std::size_t pack) const;
  void add_tile(std::size_t pack);
  void add_buy_button();
  void show_buy_message(std::size_t pack);
  void close_shop_popup();

  const Order buy_;
  const Rect panel_ = Rect::around({W / 2, H / 2}, {0.7 * W, 0.6 * H});
  std::vector<Handle<Shape>> buy_buttons_;
  Handle<Text> buy_info_;
  Handle<Button> buy_button_;
  std::size_t chosen_ = 0;
};

}  // namespace quorin::shop
