// The shop's third tab: one block that exchanges gold for silver, and one that leads to the gold packs.
#pragma once

#include <array>

#include "ui/view.h"

namespace quorin::shop {

class MoneyTab : public ui::View {
 public:
  MoneyTab(Stage& stage, ui::Kit& kit, const Rect& lining, Action exchange, Action buy_gold);

 private:
  void add_block(Point centre, std::string_view title, const std::array<const char*, 3>& icons,
                 Action action);
};

}  // namespace quorin::shop
