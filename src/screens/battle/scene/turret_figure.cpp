/*
 * Puts a turret, or the building site that comes before it, on a build spot. Both are placed by
 * the same rule, so the turret rises where the site stood although the two differ in size.
 */
#include "screens/battle/scene/turret_figure.h"

#include <cmath>

namespace quorin::battle {
namespace {

// The origin is set so that the spot's centre lies halfway across the square and 40 percent down
// it, then rounded down to whole points. With side 100 and a centre at (250.5, 300) it is (200,
// 260).
Point place_on_spot(const Battlefield& field, int spot, double side) {
  const Point centre = field.spot_centre(spot);
  return {std::floor(centre.x - side / 2), std::floor(centre.y - 0.4 * side)};
}

}  // namespace

TurretFigure::TurretFigure(Stage& stage, ui::Kit& kit, Battlefield& field, const protocol::UnitRecord& record)
    : Figure(
          stage, kit, field, record,
          {.type = protocol::UnitType::turret,
           .side = 0.3 * kit.metrics.W,
           .rise = 1.0 / 3,
           .aura_picture = "images/game/battle/aura2.png",
           .aura = {0.09 * kit.metrics.W, 0.1 * kit.metrics.H},
           .corpse_time = 1000,
           .rest = "stand",
           .sequences = {action("stand", record.action_1, true), action("battle", record.action_2, false)}}) {
  hp_line_->set_y(per_->bounds().at({0, record.turret_lives_height / 100}).y);
  // For a turret, road_index is the number of a build spot.
  move_to(place_on_spot(field, record.road_index, per_->width()));
  play_sprite("stand");
}

Building_Turret::Building_Turret(Stage& stage, ui::Kit& kit, Battlefield& field, int spot, bool own)
    : View(stage, kit) {
  const double side = 0.2 * W;
  const engine::ImageSheet& sheet = field.sheets.building_site();
  const auto per = add<Sprite>(sheet, std::vector{whole_sheet(sheet, "stand", 2000, true)});
  per->fit_width(side).move_to(side / 2, side / 4);
  per->play("stand");
  add<HpLine>(kit, field.style, own, 100)->set_x(side / 2);
  move_to(place_on_spot(field, spot, side));
}

}  // namespace quorin::battle
