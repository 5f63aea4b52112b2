// The group that carries a field two screens wide: a finger drags it sideways, and it coasts when let go.
// Its x is 0 on the left screen and -W on the right one.
#pragma once

#include "ui/view.h"

namespace quorin::battle {

class ScrollViewX : public ui::View {
 public:
  ScrollViewX(Stage& stage, ui::Kit& kit);

  // `backdrop` lies outside, and moves by `ratio` of each step.
  void add_parallax(const Handle<Node>& backdrop, double ratio) { backdrops_.push_back({backdrop, ratio}); }

  // A step that would reach either end is not made; whether it was.
  bool scroll_by(double step);
  // Glides `step` further to the right of the field, unless that leads past an end or a glide is under way.
  void automatic_slide_bg(double step, Action on_arrival);

  // After each move of a finger that drags it.
  Signal<void()> dragged;

 private:
  struct Backdrop {
    Handle<Node> layer;
    double ratio;
  };

  void touch(const Touch& touch);
  void trackVelocity();
  void coast();
  void scroll_to(double x);
  double time_passed();

  std::vector<Backdrop> backdrops_;
  double prevPos_ = 0;            // Of the finger.
  std::optional<double> prev_x_;  // Of the field, at the last sample.
  double velocity_ = 0;           // In points a millisecond.
  Millis lastTime_ = 0;
  Task each_frame_;
  Task bg_trans_;
};

}  // namespace quorin::battle
