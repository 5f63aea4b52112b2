// The field as one player sees it, with his own castle on the left: scenery, roads, castles, build spots, and
// the layers that units stand in. Sides, roads and spots count from 1; any other number throws.
#pragma once

#include <array>

#include "screens/battle/scene/castle.h"
#include "screens/battle/scene/drag_manager.h"
#include "screens/battle/scene/landscape.h"
#include "screens/battle/scene/road.h"
#include "screens/battle/scene/sheets.h"
#include "screens/battle/scene/style.h"
#include "screens/battle/scene/turret_position.h"

namespace quorin::battle {

class Battlefield : public Landscape {
 public:
  Battlefield(Stage& stage, ui::Kit& kit, const protocol::BattleMap& map, int player_id, const Style& style);

  int oponent_id() const { return 3 - player_id; }

  // The middle of a cell, in the coordinates of the layers.
  Point point_of(maps::Cell cell) const;

  const Road& road(int number) const { return roads_.at(index(number)); }
  // Where that road is painted in the column of the screen at `x`.
  Point road_point(int number, double x) const;
  // The road that a finger there is on: the one painted nearer to it in its column, or midway the lower one.
  int road_under(Point finger) const;
  // Lights that road alone, or with 0 neither.
  void light_road(int number) const;
  Castle& castle(int side) const { return *castles_.at(index(side)); }

  int spot_count() const { return static_cast<int>(coordinats_.size()); }
  TurretPosition& spot(int number) const { return *turrets_positions_.at(index(number)); }
  maps::Cell spot_cell(int number) const { return maps::seen_by(player_id, coordinats_.at(index(number))); }
  Point spot_centre(int number) const;

  // Where the warriors of a road, and the turret of a spot, are to be added.
  Group& road_layer(int road) const;
  Group& spot_layer(int number) const { return layer(spot_layers_.at(index(number))); }

  const int player_id;
  const Style style;
  DragManager DragMgr;
  Sheets sheets;
  BattleSounds sounds;

  // Of the card being dragged: a turret's range in cells, and the colour of the unit under a magic.
  double card_turret_radius = 0;
  Color aura_color = Color::black;
  // Whether a road's light follows the warrior card being dragged. It lasts from one drag to the next.
  bool road_lights_on = false;

 private:
  static std::size_t index(int number) { return static_cast<std::size_t>(number) - 1; }
  Group& layer(int number) const { return *game_battle_battle_layers_.at(index(number)); }
  void add_road(const protocol::BattleMap& map, int number);
  // The field's column, in cells, under the screen's `x`; and the screen's y of that road painted there.
  double column_at(double x) const;
  double painted_y(int number, double column) const;

  std::vector<maps::Cell> coordinats_;
  std::vector<int> spot_layers_;
  std::array<Handle<Group>, 5> game_battle_battle_layers_;
  std::vector<Road> roads_;
  std::array<Handle<Castle>, 2> castles_;
  std::vector<Handle<TurretPosition>> turrets_positions_;
  Task loading_sounds_;
};

}  // namespace quorin::battle
