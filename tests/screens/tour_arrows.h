// How the arrows of the tours move.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "driver/phone.h"
#include "ui/tour_arrow.h"

namespace quorin::test {

// An arrow that shows, and how far it travels from where it stands.
struct Swing {
  ui::TourArrow::Pointing pointing;
  Point travel;
};

// Each arrow that shows, front first, watched for a whole swing, out and back. It fades on its way out, so it
// stands where it is seen most; the travel is the farthest it gets from there.
inline std::vector<Swing> watch_arrows(Phone& phone, Millis swing = 2000) {
  const auto arrows = phone.find_all("tutorial/arrow.png");
  std::vector<std::vector<std::pair<Point, double>>> seen(arrows.size());
  for (const Millis end = phone.world.clock.steady() + swing + 20; phone.world.clock.steady() < end;) {
    for (std::size_t index = 0; index < arrows.size(); ++index) {
      if (arrows[index])
        seen[index].emplace_back(arrows[index]->screen_bounds().centre(), arrows[index]->alpha());
    }
    phone.world.frame();
  }
  std::vector<Swing> swings;
  for (std::size_t index = 0; index < arrows.size(); ++index) {
    const auto& path = seen[index];
    const Point home = std::ranges::max(path, {}, &std::pair<Point, double>::second).first;
    Point farthest = home;
    for (const auto& [point, alpha] : path) {
      if ((point - home).length() > (farthest - home).length()) farthest = point;
    }
    const auto rotation = std::lround(arrows[index]->rotation());
    swings.push_back({static_cast<ui::TourArrow::Pointing>(rotation), farthest - home});
  }
  return swings;
}

// `distance` towards the tip of an arrow that points so, or towards its tail when below 0.
inline Point along(ui::TourArrow::Pointing pointing, double distance) {
  const double turn = static_cast<double>(pointing) * std::numbers::pi / 180;
  return Point{-std::sin(turn), std::cos(turn)} * distance;
}

// The arrows, in any order, point and swing so, within a tenth of the distance.
inline void expect_swings(const std::vector<Swing>& seen,
                          const std::vector<std::pair<ui::TourArrow::Pointing, double>>& expected) {
  ASSERT_EQ(seen.size(), expected.size());
  std::vector<bool> matched(seen.size());
  for (const auto& [pointing, distance] : expected) {
    const Point travel = along(pointing, distance);
    const auto fits = [&](const Swing& swing) {
      return swing.pointing == pointing && (swing.travel - travel).length() <= 0.1 * std::abs(distance) + 1;
    };
    bool found = false;
    for (std::size_t index = 0; index < seen.size() && !found; ++index) {
      if (!matched[index] && fits(seen[index])) matched[index] = found = true;
    }
    EXPECT_TRUE(found) << "an arrow pointing " << static_cast<int>(pointing) << " that travels " << travel.x
                       << ", " << travel.y << "; the first seen travels " << seen[0].travel.x << ", "
                       << seen[0].travel.y << " pointing " << static_cast<int>(seen[0].pointing);
  }
}

}  // namespace quorin::test
