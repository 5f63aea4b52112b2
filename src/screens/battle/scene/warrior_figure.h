// A warrior on his road, with the sequences "walking", "battle", "death" and "stay". He belongs in the
// field's `road_layer`, and starts at his owner's end of the road, facing the other.
#pragma once

#include "screens/battle/scene/figure.h"

namespace quorin::battle {

class WarriorFigure : public Figure {
 public:
  WarriorFigure(Stage& stage, ui::Kit& kit, Battlefield& field, const protocol::UnitRecord& record);

  const Road& road() const { return road_; }
  int direction() const { return is_own() ? 1 : -1; }
  // The way index where he stands, or to which he is walking.
  int road_index() const { return road_index_; }

  // The point of him that walks along the road, in the field's coordinates.
  Point way_point() const { return position() + foothold(); }
  void stand_on(int index);
  // In a straight line, in place of any walk under way.
  void walk_to(int index, Millis time, Action on_arrival = {});
  void halt() const { walk_.cancel(); }

  void draw_blood();
  void make_dead() override;

 private:
  Point foothold() const;
  Point place_on(int index) const;

  const Road& road_;
  int road_index_ = 1;
  Handle<Image> shadow_;
  Task walk_;
  Task blood_;
};

}  // namespace quorin::battle
