// The grid in which every position on a battlefield is given, and how the second player sees it.
#pragma once

#include <span>
#include <vector>

namespace quorin::maps {

// A screen is 1000 by 500 cells whatever its shape, and the field is two screens wide.
constexpr int screen_columns = 1000;
constexpr int field_columns = 2 * screen_columns;
constexpr int field_rows = 500;

struct Cell {
  int x = 0;
  int y = 0;

  bool operator==(const Cell&) const = default;
};

constexpr Cell mirrored(Cell cell) {
  return {field_columns - cell.x, cell.y};
}

// The tables hold player 1's view. Player 2 sees its mirror image, so each has his own castle on the left.
constexpr Cell seen_by(int player_id, Cell cell) {
  return player_id == 2 ? mirrored(cell) : cell;
}

// The points in reverse order, each mirrored. The argument stays as it is.
std::vector<Cell> reverse_array(std::span<const Cell> points);

}  // namespace quorin::maps
