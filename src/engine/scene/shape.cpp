/*
 * Turns shapes and lines into triangles in screen coordinates for the renderer. A shape's edge is
 * computed afresh at each drawing, filled as a fan from its first point, and bordered by a ring of
 * quads between an inner and an outer copy of that edge. A line becomes one quad per segment. Both
 * kinds skip the work when their bounds miss the visible area.
 */
#include "engine/scene/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/host/renderer.h"

namespace quorin::engine {
namespace {

constexpr int segments_per_corner = 10;

// The corners must follow one another round the quad, because it is split along the diagonal from
// the first to the third.
void add_quad(std::vector<Point>& triangles, const Quad& quad) {
  triangles.insert(triangles.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
}

}  // namespace

Shape& Shape::resize(Size size) {
  change(size_, size);
  return *this;
}

Shape& Shape::set_stroke(double width, Color color) {
  change(stroke_width_, width);
  change(stroke_color_, color);
  return *this;
}

void Shape::draw_self(const Canvas& canvas) const {
  // Half the border lies outside the size that own_bounds reports, so the visibility test needs
  // this larger rectangle.
  const Rect reach = Rect::around({}, {size_.width + stroke_width_, size_.height + stroke_width_});
  if (bounding(canvas.transform(reach)).intersected(canvas.visible).empty()) return;

  std::vector<Point> triangles;
  const auto edge = outline(canvas.transform, 0);
  for (std::size_t i = 2; i < edge.size(); ++i)
    triangles.insert(triangles.end(), {edge[0], edge[i - 1], edge[i]});
  canvas.renderer.draw_triangles(triangles, canvas.color);
  if (stroke_width_ <= 0) return;

  triangles.clear();
  // The number of points depends on size and radius but not on growth, so an index means the same
  // place on all three outlines.
  const auto inner = outline(canvas.transform, -stroke_width_ / 2);
  const auto outer = outline(canvas.transform, stroke_width_ / 2);
  for (std::size_t i = 0; i < edge.size(); ++i) {
    const std::size_t next = (i + 1) % edge.size();
    add_quad(triangles, {outer[i], outer[next], inner[next], inner[i]});
  }
  // The border fades with the shape but does not take the fill's colour.
  canvas.renderer.draw_triangles(triangles,
                                 stroke_color_.faded(static_cast<double>(canvas.color.a) / color().a));
}

// The edge on the screen, moved outwards by `growth`, clockwise from the bottom right corner.
std::vector<Point> Shape::outline(const Transform& transform, double growth) const {
  // The radius stops at half the shorter side: 100 by 40 with radius 30 gets 20, which makes both
  // ends half circles.
  const double radius = std::min({radius_, size_.width / 2, size_.height / 2});
  const int segments = radius > 0 ? segments_per_corner : 0;
  std::vector<Point> points;
  int quarter = 0;
  for (const Point side : {Point{1, 1}, Point{-1, 1}, Point{-1, -1}, Point{1, -1}}) {
    const Point centre{side.x * (size_.width / 2 - radius), side.y * (size_.height / 2 - radius)};
    for (int i = 0; i <= segments; ++i) {
      const double angle = (quarter + static_cast<double>(i) / segments_per_corner) * std::numbers::pi / 2;
      // A sharp corner moves by the growth along both axes, which keeps the border's corners
      // square.
      const Point outwards = segments > 0 ? Point{std::cos(angle), std::sin(angle)} : side;
      points.push_back(transform(centre + outwards * (radius + growth)));
    }
    ++quarter;
  }
  return points;
}

Line& Line::append(Point point) {
  points_.push_back(point);
  // Points are only ever added, so the bounds cannot shrink and one request after the change is
  // enough.
  redraw();
  return *this;
}

Rect Line::own_bounds() const {
  const Size dot{thickness_, thickness_};
  Rect all = Rect::around(points_.front(), dot);
  for (const Point point : points_) all = all.united(Rect::around(point, dot));
  return all;
}

void Line::draw_self(const Canvas& canvas) const {
  if (bounding(canvas.transform(own_bounds())).intersected(canvas.visible).empty()) return;
  std::vector<Point> triangles;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Point from = points_[i - 1];
    const Point along = points_[i] - from;
    if (along == Point{}) continue;
    // Turned a quarter and scaled to the thickness: from (0, 0) to (30, 40) at thickness 5, this
    // is (-40, 30) * 0.1 = (-4, 3). A segment without length was skipped above, as it would divide
    // by zero.
    const Point across = Point{-along.y, along.x} * (thickness_ / along.length());
    const Transform segment{along.x, along.y, across.x, across.y, from.x, from.y};
    add_quad(triangles, (canvas.transform * segment)(Rect{0, -0.5, 1, 1}));
  }
  canvas.renderer.draw_triangles(triangles, canvas.color);
}

}  // namespace quorin::engine
