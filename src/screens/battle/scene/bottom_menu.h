// The panel at the bottom of a battle: three places for waiting warriors, a divider, and four for magic
// cards.
#pragma once

#include <array>

#include "ui/view.h"

namespace quorin::battle {

class BottomMenu : public ui::View {
 public:
  static constexpr double gap = 3;  // Between two places, in points.

  BottomMenu(Stage& stage, ui::Kit& kit);

  Rect panel() const { return bg_->bounds(); }
  double top() const { return panel().top(); }

  // The pictures of the empty places, from the left.
  std::array<Handle<Image>, 3> queue_places;
  std::array<Handle<Image>, 4> magic_places;

 private:
  Handle<Image> bg_;
};

}  // namespace quorin::battle
