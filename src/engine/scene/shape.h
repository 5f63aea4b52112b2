// Plain geometry in the scene: rectangles with any rounding up to a circle, and lines.
#pragma once

#include "engine/scene/node.h"

namespace quorin::engine {

class Shape : public Node {
 public:
  Shape(Stage& stage, Size size, double corner_radius) : Node(stage), size_(size), radius_(corner_radius) {}

  Shape& resize(Size size);
  // A border centred on the outline.
  Shape& set_stroke(double width, Color color);

  Rect own_bounds() const override { return Rect::around({}, size_); }

 private:
  void draw_self(const Canvas& canvas) const override;
  std::vector<Point> outline(const Transform& transform, double growth) const;

  Size size_;
  double radius_;
  double stroke_width_ = 0;
  Color stroke_color_;
};

// Straight segments through points of its parent's coordinates.
class Line : public Node {
 public:
  Line(Stage& stage, Point start, double thickness) : Node(stage), points_{start}, thickness_(thickness) {}

  Line& append(Point point);

  Rect own_bounds() const override;

 private:
  void draw_self(const Canvas& canvas) const override;
  Point pivot() const override { return {}; }

  std::vector<Point> points_;
  double thickness_;
};

}  // namespace quorin::engine
