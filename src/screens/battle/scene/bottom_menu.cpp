#include "screens/battle/scene/bottom_menu.h"

#include "screens/battle/scene/panels.h"

namespace quorin::battle {
namespace {

constexpr double divider_gap = 0.2;  // Of a place's width.

// The panel's rims, as shares of its width.
constexpr double left_rim = 0.028;
constexpr double right_rim = 0.024;

}  // namespace

BottomMenu::BottomMenu(Stage& stage, ui::Kit& kit) : View(stage, kit) {
  bg_ = add_panel(*this, "bottom_block");
  bg_->fit_height(0.16 * H).place(Anchor::bottom, W / 2, H);

  const auto add_places = [this](auto& places) {
    for (auto& place : places) {
      place = add_image(interface_picture("bottom_block_place"));
      place->fit_height(0.12 * H);
    }
  };
  add_places(queue_places);
  add_places(magic_places);

  const Rect panel = bg_->bounds();
  const double side = queue_places[0]->width();
  const double row = 7 * (side + gap) + divider_gap * side;
  double x = panel.left() + left_rim * panel.width + ((1 - left_rim - right_rim) * panel.width - row) / 2;
  const auto line_up = [&](const auto& places) {
    for (const auto& place : places) {
      place->place(Anchor::bottom_left, x, H);
      x += side + gap;
    }
    x -= gap;
  };
  line_up(queue_places);
  add_image(interface_picture("bottom_block_line"))
      ->fit_height(0.13 * H)
      .place(Anchor::bottom, x + divider_gap * side / 2, H);
  x += divider_gap * side;
  line_up(magic_places);
  // A finger that goes down on the panel, between the cards or on an empty place, aims from it: the field
  // under the panel must not move away meanwhile.
  swallow_touches();
}

}  // namespace quorin::battle
