// The arrow with which a tour points at things.
#pragma once

#include "ui/kit.h"

namespace quorin::ui {

// May lie in any group that is neither scaled nor turned. Hidden until it points.
class TourArrow : public Image {
 public:
  // Each is the picture's rotation.
  enum class Pointing { down = 0, left = 90, up = 180, right = -90 };

  // `size` is a fraction of the screen's width.
  TourArrow(Stage& stage, Kit& kit, double size = 0.1);

  // Stands still, with its tip at the edge of `target`, an area of the screen.
  void stand_at(const Rect& target, Pointing pointing);
  // The same, but travels `swing` further and back again, while `flashing` flashes: towards its tip when
  // `swing` is above 0, towards its tail when below.
  void point_at(const Rect& target, Pointing pointing, double swing, const Handle<Node>& flashing = {});
  // Shows a swipe: crosses the screen from one x to another at height `y`, again and again.
  void sweep(double from_x, double to_x, double y);
  void put_away();

  double length() const { return length_; }

 private:
  void appear(Point on_screen, Pointing pointing);

  Hints& hints_;
  const double length_;
};

}  // namespace quorin::ui
