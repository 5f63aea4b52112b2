/*
 * Answers questions about a road from its list of cells, and switches the picture that lights it,
 * which starts hidden.
 */
#include "screens/battle/scene/road.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/group.h"

namespace quorin::battle {

Road::Road(maps::Way way, const Handle<Image>& light) : way_(std::move(way)), light_(light) {
  turn_off_road();
}

double Road::painted_row(double column) const {
  // The way must not be empty. Of two cells equally near, the earlier on the way wins.
  const maps::Cell nearest =
      *std::ranges::min_element(way_, {}, [column](maps::Cell cell) { return std::abs(cell.x - column); });
  return nearest.y + maps::rows_down_to_feet;
}

void Road::turn_on_road() const {
  light_->show();
}

void Road::turn_off_road() const {
  light_->hide();
}

bool Road::lit() const {
  return light_->visible();
}

void Road::draw_road(Size cell) const {
  const auto point = [&](maps::Cell at) {
    // The middle of the cell: (2, 1) with cells of 40 by 30 gives (100, 45).
    return Point{(at.x + 0.5) * cell.width, (at.y + 0.5) * cell.height};
  };
  const auto line = light_->parent()->add<engine::Line>(point(way_.front()), 1);
  for (const maps::Cell at : way_) line->append(point(at));
}

}  // namespace quorin::battle
