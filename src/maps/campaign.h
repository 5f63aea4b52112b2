// Where the campaign's levels lie on its map.
#pragma once

#include <array>

namespace quorin::maps {

// Fractions of the map picture's width and height.
struct MapPoint {
  double x = 0;
  double y = 0;
};

// Level n is element n - 1. None lies in the lowest quarter, which a wide screen does not show when the map
// opens.
inline constexpr std::array<MapPoint, 18> company_map_points{{
    {0.135, 0.300},
    {0.215, 0.215},
    {0.290, 0.290},
    {0.235, 0.430},
    {0.160, 0.550},
    {0.240, 0.665},
    {0.365, 0.700},
    {0.470, 0.625},
    {0.570, 0.710},
    {0.700, 0.690},
    {0.800, 0.600},
    {0.680, 0.510},
    {0.530, 0.430},
    {0.455, 0.300},
    {0.550, 0.205},
    {0.665, 0.290},
    {0.770, 0.360},
    {0.818, 0.219},
}};

}  // namespace quorin::maps
