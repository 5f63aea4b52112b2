// The tips that are shown, over the loading layer, while the server sets a battle up.
#pragma once

#include "protocol/battle_records.h"
#include "ui/view.h"

namespace quorin::battle {

class TipsPanel : public ui::View {
 public:
  TipsPanel(Stage& stage, ui::Kit& kit, protocol::BattleType battle_type);

 private:
  void add_banner();
  void print_tips();

  std::vector<std::string> string_tips_;
  Handle<Text> txt_;
};

}  // namespace quorin::battle
