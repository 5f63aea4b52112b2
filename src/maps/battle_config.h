// The geometry of every battle map: its roads, build spots and castles.
//
// A map is named by its `type`, the land, and `first`, the layout. These, roads, players and spots count from
// 1, as on the wire. Asking for anything that the tables do not hold throws std::out_of_range.
#pragma once

#include <vector>

#include "maps/cell.h"

namespace quorin::maps {

constexpr int type_count = 6;
constexpr int layout_count = 2;
constexpr int road_count = 2;  // Road 1 is the upper one.

// A warrior stands with his feet about this far below his way point, so that is where a road is painted.
constexpr int rows_down_to_feet = 12;

// One point a column, from player 1's castle to player 2's.
using Way = std::vector<Cell>;

struct CastlePlacement {
  double scale = 0;          // The picture's width, in screen heights.
  double y_pos = 0;          // Its top edge, in pixels.
  double x_oponent_pos = 0;  // How far the opponent's castle reaches past the field's end, in its own widths.
};

Way road_array(int type, int first, int road);

// The road as one player sees it, from his own castle on the left.
Way road_seen_by(int player_id, int type, int first, int road);

// The build spots in player 1's view: spot n is element n - 1.
std::vector<Cell> turrets_positions_array(int type, int first);

// The unit layer of each spot: 1 behind both roads, 3 between them.
std::vector<int> turrets_layers_array(int type, int first);

CastlePlacement castel_array(int type, int first);

}  // namespace quorin::maps
