/*
 * Builds the ground with its roads, castles and turret spots, and converts between cells, points
 * of the field and points of the screen. Cells become field points in point_of, while the road
 * queries take screen positions and go through `scroll`, so they hold wherever the field has been
 * scrolled. For side 2 the pictures are mirrored, and the roads are laid out as that side sees
 * them.
 */
#include "screens/battle/scene/battlefield.h"

#include <fmt/core.h>

#include <cmath>

namespace quorin::battle {

Battlefield::Battlefield(Stage& stage, ui::Kit& kit, const protocol::BattleMap& map, int side,
                         const Style& looks)
    : Landscape(stage, kit, map),
      player_id(side),
      style(looks),
      sheets(stage),
      sounds(kit.sounds, kit.errors),
      coordinats_(maps::turrets_positions_array(map.type, map.first)),
      spot_layers_(maps::turrets_layers_array(map.type, map.first)) {
  if (player_id == 2) mirror_pictures();
  if (style.drags_by_sky) scroll->add_rect({0, 0, 2 * W, H}, Color::transparent);
  // The layers have to exist before the roads, castles and spots below are put into them.
  for (auto& group : game_battle_battle_layers_) group = scroll->add_group();

  for (int number = 1; number <= maps::road_count; ++number) add_road(map, number);
  for (auto& keep : castles_) keep = layer(1).add<Castle>(kit, map, sounds);
  // Both castles are built alike, and only then is the opponent's moved to its own place.
  castle(oponent_id()).set_position_for_oponent();
  for (int number = 1; number <= spot_count(); ++number)
    turrets_positions_.push_back(layer(1).add<TurretPosition>(kit, *this, number));

  // Loads one sound per frame, and the task cancels itself once none is left.
  loading_sounds_ = each_frame([this] {
    if (!sounds.load_ahead()) loading_sounds_.cancel();
  });
}

Point Battlefield::point_of(maps::Cell cell) const {
  // The half cell leads to the middle: with cells 40 wide, x = 3 gives 3.5 * 40 = 140.
  return {(cell.x + 0.5) * kit_.metrics.Wcell, (cell.y + 0.5) * kit_.metrics.Hcell};
}

Point Battlefield::road_point(int number, double x) const {
  return {x, painted_y(number, column_at(x))};
}

// Called at every move of a carried card: the finger's column is found once for both roads.
int Battlefield::road_under(Point finger) const {
  const double column = column_at(finger.x);
  const auto distance = [&](int number) { return std::abs(finger.y - painted_y(number, column)); };
  // A finger exactly halfway between the roads gets road 2.
  return distance(1) < distance(2) ? 1 : 2;
}

double Battlefield::column_at(double x) const {
  // Undoes point_of for x: a field x of 140 with cells 40 wide gives column 3. The result keeps
  // its fraction, so a road's height can be asked for between cells.
  return scroll->from_screen({x, 0}).x / kit_.metrics.Wcell - 0.5;
}

double Battlefield::painted_y(int number, double column) const {
  const double row = road(number).painted_row(column);
  return scroll->to_screen({0, (row + 0.5) * kit_.metrics.Hcell}).y;
}

void Battlefield::light_road(int number) const {
  // Everything is turned off first, so at most one road is lit, and 0 leaves none.
  for (const Road& way : roads_) way.turn_off_road();
  if (number != 0) road(number).turn_on_road();
}

Point Battlefield::spot_centre(int number) const {
  const Point centre = point_of(spot_cell(number));
  return {std::floor(centre.x), std::floor(centre.y)};
}

Group& Battlefield::road_layer(int road) const {
  // The two roads do not share a layer, and layer 3 lies between them. at() throws for a road that
  // does not exist.
  constexpr std::array layers{2, 4};
  return layer(layers.at(index(road)));
}

void Battlefield::add_road(const protocol::BattleMap& map, int number) {
  // The picture's name holds the side as well as the road, and side 2 still has its own picture
  // mirrored to match the ground.
  const auto light = add_ground_picture(layer(1), fmt::format("{}.{}.{}.png", map.first, number, player_id));
  if (player_id == 2) light->mirror();
  roads_.emplace_back(maps::road_seen_by(player_id, map.type, map.first, number), light);
}

}  // namespace quorin::battle
