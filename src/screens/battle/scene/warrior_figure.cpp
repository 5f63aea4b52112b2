/*
 * Draws a warrior and moves him between the points of his road. Way indexes are turned into
 * positions by place_on, which allows for where his feet are within the picture. The index changes
 * as soon as a walk begins, while the position follows over time. Walks and the tint of a wound
 * each have one task, so a new one takes the place of the old.
 */
#include "screens/battle/scene/warrior_figure.h"

#include <cmath>

namespace quorin::battle {
namespace {

constexpr Color blood{255, 192, 203, 200};
constexpr Millis blood_time = 200;

}  // namespace

WarriorFigure::WarriorFigure(Stage& stage, ui::Kit& kit, Battlefield& field,
                             const protocol::UnitRecord& record)
    : Figure(
          stage, kit, field, record,
          {.type = protocol::UnitType::warrior,
           .side = 0.2 * kit.metrics.W,
           .rise = 0.25,
           .aura_picture = "images/game/battle/aura.png",
           .aura = {0.07 * kit.metrics.W, 0.086 * kit.metrics.H},
           .corpse_time = 2000,
           .rest = "stay",
           .sequences = {action("walking", record.action_1, true), action("battle", record.action_2, false),
                         action("death", record.action_3, false), action("stay", record.action_4, true)}}),
      road_(field.road(record.road_index)) {
  shadow_ = add_image("images/game/battle/shadow.png", Rect::around(feet(), {0.07 * W, 0.07 * H}));
  insert(*shadow_, 1);
  if (!is_own()) per_->mirror();
  // An own warrior starts at index 1 and an enemy at the last index, as they walk in opposite
  // directions.
  stand_on(is_own() ? 1 : road_.length());
}

void WarriorFigure::stand_on(int index) {
  move_to(place_on(index));
  road_index_ = index;
}

void WarriorFigure::walk_to(int index, Millis time, Action on_arrival) {
  const Point goal = place_on(index);
  road_index_ = index;
  walk_.replace(animate({.time = time, .x = goal.x, .y = goal.y, .on_complete = std::move(on_arrival)}));
}

// A second hit within the 200 milliseconds restarts the wait, so the tint lasts until 200 after
// the last hit.
void WarriorFigure::draw_blood() {
  if (dead()) return;
  per_->set_color(blood);
  blood_.replace(after(blood_time, [this] { per_->set_color(Color::white); }));
}

void WarriorFigure::make_dead() {
  Figure::make_dead();
  halt();
  shadow_->hide();
  play_sprite("death");
}

// Measured from the figure's origin: with a side of 180 and an aura 40 high, the foothold is (90,
// 80).
Point WarriorFigure::foothold() const {
  const double side = per_->width();
  return {side / 2, side / 1.8 - aura_->height() / 2};
}

// Rounded down to whole points. With that foothold, a road point at (300.5, 200) puts the origin
// at (210, 120).
Point WarriorFigure::place_on(int index) const {
  const Point place = field_.point_of(road_.at(index)) - foothold();
  return {std::floor(place.x), std::floor(place.y)};
}

}  // namespace quorin::battle
