/*
 * Makes and tests the lines of a landscape. A few points become a dense curve by a spline, which
 * can be roughened by moving some of its points and smoothing again, tested for enclosing a point,
 * or written as SVG path data. Chance comes from Dice, so the order of throws decides the result.
 */
#include "curve.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace quorin::art {
namespace {

constexpr double pixels_a_step = 7;

double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The Catmull-Rom spline from b to c.
double spline(double a, double b, double c, double d, double t) {
  // Gives b at t = 0 and c at t = 1; a and d only shape the slope.
  return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
}

}  // namespace

Dice::Dice(std::string_view name) {
  std::seed_seq seed(name.begin(), name.end());
  engine_.seed(seed);
}

double Dice::share() {
  // The divisor is 2^32, one more than the largest throw, so 1 is never reached.
  return static_cast<double>(engine_()) / (std::mt19937::max() + 1.0);
}

Curve smooth(const Curve& points, Ends ends) {
  const int count = static_cast<int>(points.size());
  const bool joined = ends == Ends::joined;
  // Beyond the ends, a joined curve wraps round and an open one repeats its end point.
  const auto at = [&](int i) { return points[joined ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  Curve curve;
  for (int i = 0; i < (joined ? count : count - 1); ++i) {
    const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    // Points 20 pixels apart get ceil(20 / 7) = 3 steps. Point c is left to the next stretch, so
    // an open curve needs its last point added below.
    const double steps = std::ceil(distance(b, c) / pixels_a_step);
    for (int step = 0; step < steps; ++step) {
      curve.push_back({spline(a.x, b.x, c.x, d.x, step / steps), spline(a.y, b.y, c.y, d.y, step / steps)});
    }
  }
  if (!joined) curve.push_back(points.back());
  return curve;
}

Curve roughen(const Curve& curve, Ends ends, double reach, Dice& dice) {
  Curve points;
  Point kept = curve.front();
  for (const Point point : curve) {
    // Measured from the unmoved point, so the roughening does not alter the spacing.
    if (!points.empty() && distance(kept, point) < 4 * reach) continue;
    kept = point;
    points.push_back({dice.around(point.x, reach), dice.around(point.y, reach)});
  }
  return smooth(points, ends);
}

bool encloses(const Curve& outline, Point point) {
  bool inside = false;
  Point a = outline.back();
  for (const Point b : outline) {
    // Counts the edges crossed to the right of the point; an odd number means inside. Level edges
    // are passed over, so the division is never by zero.
    const bool level = (a.y > point.y) != (b.y > point.y);
    if (level && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    a = b;
  }
  return inside;
}

std::string path_data(const Curve& curve, Ends ends) {
  std::string data = "M";
  // Further pairs after an M are read as straight lines.
  for (const Point point : curve) data += fmt::format("{:.1f} {:.1f} ", point.x, point.y);
  return ends == Ends::joined ? data + "Z" : data;
}

}  // namespace quorin::art
