// One map's roads and build spots, as side 1 sees them. Everything counts from 1, as on the wire.
#pragma once

#include <array>
#include <cstdlib>

#include "maps/battle_config.h"
#include "protocol/battle_records.h"
#include "protocol/error.h"

namespace quorin::server::battle {

using maps::Cell;

class Terrain {
 public:
  explicit Terrain(protocol::BattleMap map)
      : map_(map),
        roads_{maps::road_array(map.type, map.first, 1), maps::road_array(map.type, map.first, 2)},
        spots_(maps::turrets_positions_array(map.type, map.first)) {}

  protocol::BattleMap map() const { return map_; }
  int road_length(int road) const { return static_cast<int>(roads_.at(road - 1).size()); }
  Cell way_point(int road, int pos) const { return roads_.at(road - 1).at(pos - 1); }
  int spot_count() const { return static_cast<int>(spots_.size()); }
  Cell spot(int number) const { return spots_.at(number - 1); }

 private:
  protocol::BattleMap map_;
  std::array<maps::Way, maps::road_count> roads_;
  std::vector<Cell> spots_;
};

// For a road that a request names.
inline void check_road(int road) {
  if (road < 1 || road > maps::road_count) throw protocol::Error("p.road_index is not a road");
}

// Whether `cell` lies in the range square of a turret on `spot`.
inline bool covers(Cell spot, int radius, Cell cell) {
  return std::abs(cell.x - spot.x) <= radius && std::abs(cell.y - spot.y) <= radius;
}

}  // namespace quorin::server::battle
