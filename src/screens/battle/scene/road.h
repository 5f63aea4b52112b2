// One of the two roads, as it runs on this device: from the player's own castle, on the left.
#pragma once

#include "core/vocabulary.h"
#include "maps/battle_config.h"

namespace quorin::battle {

// A way index counts the road's points from 1.
class Road {
 public:
  Road(maps::Way way, const Handle<Image>& light);

  int length() const { return static_cast<int>(way_.size()); }
  bool has(int index) const { return 1 <= index && index <= length(); }
  // Throws for an index that the road does not have.
  maps::Cell at(int index) const { return way_.at(static_cast<std::size_t>(index) - 1); }
  // The row of the line that is painted for the road in that column of the field; beyond an end of the road,
  // that of the end.
  double painted_row(double column) const;

  void turn_on_road() const;
  void turn_off_road() const;
  bool lit() const;

  // For inspection: the way as a thin line over the field.
  void draw_road(Size cell) const;

 private:
  maps::Way way_;
  Handle<Image> light_;
};

}  // namespace quorin::battle
