/*
 * Reversing as well as mirroring keeps x ascending: 296, 1000 becomes 1000, 1704.
 */
#include "maps/cell.h"

#include <algorithm>

namespace quorin::maps {

std::vector<Cell> reverse_array(std::span<const Cell> points) {
  std::vector<Cell> reversed(points.size());
  std::transform(points.rbegin(), points.rend(), reversed.begin(), mirrored);
  return reversed;
}

}  // namespace quorin::maps
