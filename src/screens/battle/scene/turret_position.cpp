/*
 * Shows a build spot and answers the drag manager while a turret card is dragged. The marker glows
 * during the drag, gives way to a circle of the card's range while the card is over the spot, and
 * goes dark when the drag stops.
 */
#include "screens/battle/scene/turret_position.h"

#include "screens/battle/scene/battlefield.h"

namespace quorin::battle {

TurretPosition::TurretPosition(Stage& stage, ui::Kit& kit, Battlefield& field, int position_number)
    : View(stage, kit) {
  move_to(field.spot_centre(position_number));
  ground_ = add_rect(Rect::around({}, {0.2 * W, 0.2 * H}), Color::transparent);
  off_light_ = add_image("images/game/battle/turret_position.png");
  on_light_ = add_image("images/game/battle/turret_position_light.png");
  for (const auto& marker : {off_light_, on_light_}) marker->fit_height(0.1 * H);
  light(false);

  // The radius is read on entry, not at registration, because it belongs to whichever card is
  // being dragged at the time.
  const auto enter = [this, &field](const DragEvent&) {
    show_range(field.card_turret_radius);
    field.DragMgr.acceptDragDrop();
  };
  field.DragMgr.register_({.display = ground_,
                           .drag_type = DragType::turret_position,
                           .id = position_number,
                           .dragStart = [this](const DragEvent&) { light(true); },
                           .dragEnter = enter,
                           .dragExit = [this](const DragEvent&) { light(true); },
                           .dragStop = [this](const DragEvent&) { light(false); }});
}

void TurretPosition::light(bool on) {
  on_light_->set_visible(on);
  off_light_->set_visible(!on);
  radius_.remove();
}

// The call to light comes first: it removes the last circle through radius_, which the next line
// overwrites. A range of 2 cells with cells 30 points wide gives a radius of 60.
void TurretPosition::show_range(double cells) {
  light(false);
  radius_ = add_circle({}, cells * kit_.metrics.Wcell, Color::white);
  radius_->set_stroke(5, Color::black).set_alpha(0.2);
}

}  // namespace quorin::battle
