/*
 * Does the arithmetic for rectangles, affine transforms and colours. Rectangles computed from
 * edges pass through between, so their width and height do not go below zero; faded and mixed
 * channels pass through to_channel, so they stay within 0 to 255.
 */
#include "engine/host/geometry.h"

#include <algorithm>
#include <cmath>

namespace quorin::engine {
namespace {

std::uint8_t to_channel(double value) {
  // Clamping comes before the cast, which could not hold a larger value. Zero, negatives and NaN
  // fail the comparison and give 0; 127.5 rounds to 128.
  return value > 0 ? static_cast<std::uint8_t>(std::lround(std::min(value, 255.0))) : 0;
}

Rect between(double left, double top, double right, double bottom) {
  return {left, top, std::max(right - left, 0.0), std::max(bottom - top, 0.0)};
}

}  // namespace

double Point::length() const {
  return std::hypot(x, y);
}

// An empty rectangle still counts by its position: uniting one at 0 with a span from 10 to 20
// gives 0 to 20.
Rect Rect::united(const Rect& other) const {
  return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                 std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const {
  return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                 std::min(bottom(), other.bottom()));
}

Rect bounding(const Quad& quad) {
  const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  return between(left, top, right, bottom);
}

Quad Transform::operator()(const Rect& rect) const {
  const Transform& map = *this;
  return {map(rect.at(Anchor::top_left)), map(rect.at(Anchor::top_right)), map(rect.at(Anchor::bottom_right)),
          map(rect.at(Anchor::bottom_left))};
}

Transform Transform::operator*(const Transform& inner) const {
  // The inner map's shift must itself go through this map; the other four terms are a plain matrix
  // product.
  const Point origin = (*this)(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Transform Transform::inverse() const {
  const double det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Color Color::operator*(Color other) const {
  // Dividing by 255 makes white neutral; the fraction is dropped, so 128 times 128 gives 64.
  const auto product = [](int one, int two) { return static_cast<std::uint8_t>(one * two / 255); };
  return {product(r, other.r), product(g, other.g), product(b, other.b), product(a, other.a)};
}

Color Color::faded(double opacity) const {
  return {r, g, b, to_channel(a * opacity)};
}

Color Color::towards(Color other, double fraction) const {
  const auto mix = [fraction](double from, double to) { return to_channel(std::lerp(from, to, fraction)); };
  return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
}

}  // namespace quorin::engine
