// The placeholder of a statistics screen: two tabs of sample lines. No control opens it yet, and none closes
// it.
#pragma once

#include "ui/game_design.h"

namespace quorin::community {

class Statistic : public ui::GameDesignClass {
 public:
  Statistic(Stage& stage, ui::Kit& kit);

 private:
  void show_top_users() { show_samples(10); }
  void show_history_users() { show_samples(15); }
  void show_samples(int count);

  Handle<Group> samples_;
};

}  // namespace quorin::community
