/*
 * Places an arrow beside a target and lets the hints move it. Both ways of showing it go through
 * appear(), which cancels the running movement first, so that an old one cannot carry the arrow
 * away from its new place. Positions come in as screen coordinates and are turned into the
 * parent's there, so x() and y() are read only afterwards.
 */
#include "ui/tour_arrow.h"

namespace quorin::ui {
namespace {

using Pointing = TourArrow::Pointing;

// One unit from the arrow's tip towards its tail.
Point backwards(Pointing pointing) {
  if (pointing == Pointing::down) return {0, -1};
  if (pointing == Pointing::up) return {0, 1};
  return {pointing == Pointing::left ? 1.0 : -1.0, 0};
}

}  // namespace

TourArrow::TourArrow(Stage& stage, Kit& kit, double size)
    : Image(stage, "images/game/tutorial/arrow.png"), hints_(kit.hints), length_(size * kit.metrics.W) {
  stretch(length_, length_).hide();
}

void TourArrow::stand_at(const Rect& target, Pointing pointing) {
  const Point back = backwards(pointing);
  // Half the target plus half the arrow: pointing down at a target 100 high with a length of 40
  // gives -70, which puts the tip on the upper edge.
  const Point offset{back.x * (target.width + length_) / 2, back.y * (target.height + length_) / 2};
  appear(target.at(Anchor::centre) + offset, pointing);
}

void TourArrow::point_at(const Rect& target, Pointing pointing, double swing, const Handle<Node>& flashing) {
  stand_at(target, pointing);
  const Point back = backwards(pointing);
  const bool vertical = back.x == 0;
  const double home = vertical ? y() : x();
  // One of back.x and back.y is 0, so their sum is the sign of the tail's side. Pointing right it
  // is -1, and a swing of 20 gives home + 20.
  hints_.make_object_mobile1(*this,
                             {.home = home,
                              .target = home - (back.x + back.y) * swing,
                              .direction = vertical ? Hint::Direction::vertical : Hint::Direction::horizontal,
                              .flash_target = flashing});
}

void TourArrow::sweep(double from_x, double to_x, double y) {
  appear({from_x, y}, to_x < from_x ? Pointing::left : Pointing::right);
  hints_.make_object_mobile1(*this, {.home = x(),
                                     .target = x() + to_x - from_x,
                                     .direction = Hint::Direction::horizontal,
                                     .hide_on_return = true});
}

void TourArrow::put_away() {
  hints_.cancel_object_mobile(*this);
  hide();
}

void TourArrow::appear(Point on_screen, Pointing pointing) {
  hints_.cancel_object_mobile(*this);
  set_rotation(static_cast<int>(pointing)).move_to(parent()->from_screen(on_screen)).set_alpha(1).show();
}

}  // namespace quorin::ui
