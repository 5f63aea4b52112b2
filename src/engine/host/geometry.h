// Points, rectangles, transforms and colours. The y axis points down and angles are clockwise degrees.
#pragma once

#include <array>
#include <cstdint>

namespace quorin::engine {

struct Point {
  double x = 0;
  double y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;
  double length() const;
};

struct Size {
  double width = 0;
  double height = 0;

  bool operator==(const Size&) const = default;
};

// A point of a rectangle, as fractions of its width and height.
struct Anchor {
  double x;
  double y;

  static const Anchor top_left, top, top_right, left, centre, right, bottom_left, bottom, bottom_right;
};

inline constexpr Anchor Anchor::top_left{0, 0}, Anchor::top{0.5, 0}, Anchor::top_right{1, 0};
inline constexpr Anchor Anchor::left{0, 0.5}, Anchor::centre{0.5, 0.5}, Anchor::right{1, 0.5};
inline constexpr Anchor Anchor::bottom_left{0, 1}, Anchor::bottom{0.5, 1}, Anchor::bottom_right{1, 1};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect around(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
  }

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Size size() const { return {width, height}; }
  Point at(Anchor anchor) const { return {x + anchor.x * width, y + anchor.y * height}; }
  Point centre() const { return at(Anchor::centre); }

  // Edges count as inside.
  bool contains(Point p) const { return x <= p.x && p.x <= right() && y <= p.y && p.y <= bottom(); }
  bool empty() const { return !(width > 0 && height > 0); }
  Rect united(const Rect& other) const;
  Rect intersected(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// Corners clockwise from the top left.
using Quad = std::array<Point, 4>;

// The smallest upright rectangle around a quad.
Rect bounding(const Quad& quad);

// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Quad operator()(const Rect& rect) const;

  // `inner` first, then this.
  Transform operator*(const Transform& inner) const;

  // Of a transform that flattens the plane: one whose results lie in no rectangle.
  Transform inverse() const;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static const Color white, black, red, transparent;

  Color operator*(Color other) const;
  // With its alpha multiplied by `opacity`.
  Color faded(double opacity) const;
  // `fraction` of the way to `other`.
  Color towards(Color other, double fraction) const;
  bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{}, Color::black{0, 0, 0}, Color::red{255, 0, 0},
    Color::transparent{0, 0, 0, 0};

}  // namespace quorin::engine
