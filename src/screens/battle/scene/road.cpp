#include "screens/battle/scene/road.h"

#include "engine/scene/group.h"

namespace quorin::battle {

Road::Road(maps::Way way, const Handle<Image>& light) : way_(std::move(way)), light_(light) {
  turn_off_road();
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
    return Point{(at.x + 0.5) * cell.width, (at.y + 0.5) * cell.height};
  };
  const auto line = light_->parent()->add<engine::Line>(point(way_.front()), 1);
  for (const maps::Cell at : way_) line->append(point(at));
}

}  // namespace quorin::battle
