// Hand-drawn lines: smooth curves through a few points, and the dice that roughen them.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::art {

struct Range {
  double low = 0;
  double high = 0;

  double at(double share) const { return low + (high - low) * share; }
};

// The same name throws the same numbers on every machine.
class Dice {
 public:
  explicit Dice(std::string_view name);

  double share();  // From 0 up to, but never, 1.
  double within(Range range) { return range.at(share()); }
  double around(double middle, double reach) { return within({middle - reach, middle + reach}); }
  std::size_t below(std::size_t count) {
    return static_cast<std::size_t>(share() * static_cast<double>(count));
  }

 private:
  std::mt19937 engine_;
};

struct Point {
  double x = 0;
  double y = 0;
};

// So many points that straight lines between them look round.
using Curve = std::vector<Point>;

enum class Ends { open, joined };

// Passes through every one of `points`.
Curve smooth(const Curve& points, Ends ends);

// Keeps about one point every `reach` * 4 pixels, moves each by up to `reach`, and smooths them again.
Curve roughen(const Curve& curve, Ends ends, double reach, Dice& dice);

bool encloses(const Curve& outline, Point point);

// What an SVG path takes as its `d`.
std::string path_data(const Curve& curve, Ends ends);

}  // namespace quorin::art
