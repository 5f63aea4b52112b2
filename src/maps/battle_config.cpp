#include "maps/battle_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quorin::maps {
namespace {

enum Place { behind, between };  // Of a build spot: behind the upper road, or between the two.

struct Spot {
  int x;
  Place place;
};

// A duel has to be fair, so only player 1's half of a map is written down; the other is its mirror image.
struct HalfMap {
  Cell upper[4];  // The bends of a road, from the castle to the middle of the field.
  Cell lower[4];
  Spot spots[4];

  std::span<const Cell> bends(int road) const { return road == 1 ? upper : lower; }
};

constexpr HalfMap half_maps[type_count][layout_count] = {
    // Meadow
    {{{{296, 310}, {590, 300}, {800, 284}, {1000, 292}},
      {{246, 384}, {480, 398}, {760, 394}, {1000, 384}},
      {{450, between}, {590, behind}, {740, between}, {890, behind}}},
     {{{296, 304}, {480, 268}, {740, 304}, {1000, 268}},
      {{246, 386}, {470, 374}, {730, 400}, {1000, 380}},
      {{460, behind}, {590, between}, {800, behind}, {900, between}}}},
    // Forest
    {{{{296, 300}, {520, 304}, {780, 266}, {1000, 276}},
      {{246, 384}, {500, 400}, {790, 380}, {1000, 396}},
      {{460, between}, {620, behind}, {740, between}, {880, behind}}},
     {{{296, 298}, {470, 270}, {720, 280}, {1000, 308}},
      {{246, 388}, {520, 378}, {780, 398}, {1000, 398}},
      {{460, behind}, {590, between}, {720, behind}, {860, between}}}},
    // Desert
    {{{{296, 304}, {500, 274}, {760, 274}, {1000, 304}},
      {{246, 386}, {460, 398}, {740, 382}, {1000, 398}},
      {{470, between}, {610, behind}, {750, between}, {890, behind}}},
     {{{296, 296}, {540, 306}, {800, 278}, {1000, 264}},
      {{246, 382}, {560, 400}, {820, 394}, {1000, 372}},
      {{450, behind}, {590, between}, {740, behind}, {880, between}}}},
    // Snow
    {{{{296, 302}, {460, 280}, {700, 302}, {1000, 272}},
      {{246, 388}, {540, 390}, {760, 400}, {1000, 388}},
      {{460, between}, {600, behind}, {760, between}, {890, behind}}},
     {{{296, 300}, {560, 264}, {820, 300}, {1000, 298}},
      {{246, 386}, {560, 374}, {800, 398}, {1000, 398}},
      {{470, behind}, {610, between}, {740, behind}, {890, between}}}},
    // Swamp
    {{{{296, 300}, {480, 306}, {700, 268}, {1000, 298}},
      {{246, 384}, {470, 400}, {720, 378}, {1000, 398}},
      {{470, between}, {620, behind}, {760, between}, {880, behind}}},
     {{{296, 304}, {520, 272}, {760, 296}, {1000, 270}},
      {{246, 390}, {500, 392}, {780, 398}, {1000, 378}},
      {{480, behind}, {600, between}, {740, behind}, {870, between}}}},
    // Volcano
    {{{{296, 300}, {500, 270}, {780, 306}, {1000, 284}},
      {{246, 386}, {480, 380}, {760, 400}, {1000, 392}},
      {{450, between}, {580, behind}, {740, between}, {890, behind}}},
     {{{296, 304}, {560, 300}, {760, 268}, {1000, 270}},
      {{246, 386}, {520, 400}, {800, 390}, {1000, 376}},
      {{460, behind}, {580, between}, {730, behind}, {870, between}}}},
};

constexpr int rows_behind_road = 64;

// The pictures of all castles share one frame. It starts at the top of the field, the only height in pixels
// that means the same on every screen.
constexpr CastlePlacement castle_placement{.scale = 0.55, .y_pos = 0, .x_oponent_pos = 0};

// A bend is rounded over this many columns to either side.
constexpr int bend_reach = 70;

void check(const char* what, int number, int count) {
  if (number < 1 || number > count) throw std::out_of_range(fmt::format("there is no {} {}", what, number));
}

const HalfMap& half_map(int type, int first) {
  check("map type", type, type_count);
  check("map layout", first, layout_count);
  return half_maps[type - 1][first - 1];
}

// The row of the straight lines that join the bends. The first of them goes on behind the castle.
double straight_row(std::span<const Cell> bends, int x) {
  x = std::min(x, field_columns - x);
  const auto to = std::find_if(bends.begin() + 1, bends.end(), [x](Cell bend) { return bend.x >= x; });
  const auto from = to - 1;
  return from->y + static_cast<double>(to->y - from->y) * (x - from->x) / (to->x - from->x);
}

int rounded_row(std::span<const Cell> bends, int x) {
  double sum = 0;
  for (int near = x - bend_reach; near <= x + bend_reach; ++near) sum += straight_row(bends, near);
  return static_cast<int>(std::lround(sum / (2 * bend_reach + 1)));
}

// Player 1's half followed by its mirror image. A point in the very middle belongs to both.
std::vector<Cell> whole(std::span<const Cell> half) {
  std::vector<Cell> cells(half.begin(), half.end());
  for (const Cell cell : reverse_array(half)) {
    if (cell != cells.back()) cells.push_back(cell);
  }
  return cells;
}

}  // namespace

Way road_array(int type, int first, int road) {
  check("road", road, road_count);
  const std::span<const Cell> bends = half_map(type, first).bends(road);
  Way half;
  for (int x = bends.front().x; x <= bends.back().x; ++x) half.push_back({x, rounded_row(bends, x)});
  return whole(half);
}

Way road_seen_by(int player_id, int type, int first, int road) {
  check("player", player_id, 2);
  const Way way = road_array(type, first, road);
  return player_id == 2 ? reverse_array(way) : way;
}

std::vector<Cell> turrets_positions_array(int type, int first) {
  const HalfMap& map = half_map(type, first);
  std::vector<Cell> half;
  for (const auto [x, place] : map.spots) {
    const int upper = rounded_row(map.upper, x);
    const int row = place == behind ? upper - rows_behind_road : (upper + rounded_row(map.lower, x)) / 2;
    half.push_back({x, row + rows_down_to_feet});
  }
  return whole(half);
}

std::vector<int> turrets_layers_array(int type, int first) {
  const HalfMap& map = half_map(type, first);
  std::vector<int> layers;
  for (const Cell spot : turrets_positions_array(type, first)) {
    layers.push_back(spot.y < rounded_row(map.upper, spot.x) ? 1 : 3);
  }
  return layers;
}

CastlePlacement castel_array(int type, int first) {
  half_map(type, first);
  return castle_placement;
}

}  // namespace quorin::maps
