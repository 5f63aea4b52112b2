/*
 * Lists the pictures of the battlefields, the campaign map and the markers, and hands them to the
 * Family. Each land goes through add_battlefield; the map is a Scenery of its own, whose curves
 * and clearings must be in place before its script is painted; the markers are single drawings.
 */
#include "baker/families.h"
#include "battlefield.h"
#include "maps/battle_config.h"
#include "maps/campaign.h"
#include "scenery.h"

namespace quorin::art {
namespace {

// The order is that of the type numbers, which start at 1: type 1 is the meadow at index 0.
constexpr std::string_view lands[maps::type_count] = {"meadow", "forest", "desert",
                                                      "snow",   "swamp",  "volcano"};

// High enough that its upper half, to which the campaign screen may be held, fills a 4:3 screen.
constexpr Size map_size{2560, 1792};
constexpr double trail_reach = 22;
constexpr double level_reach = 56;

void add_campaign_map(Family& family) {
  Curve levels;
  // The points are shares of the map, so an x of 0.5 becomes pixel 1280.
  for (const auto [x, y] : maps::company_map_points)
    levels.push_back({x * map_size.width, y * map_size.height});
  const Curve trail = smooth(levels, Ends::open);

  Scenery map("images/game/company/Final_map.jpg", {map_size});
  map.add_curve("trail", trail, Ends::open);
  map.add_curve("levels", levels, Ends::open);
  map.keep_clear(trail, trail_reach);
  // Wider than the trail's reach, so props that ask for room stay further from the levels.
  map.keep_clear(levels, level_reach);
  map.paint(family, read_script(family.read("battlefields/campaign.txt"), "map"));
}

void add_markers(Family& family) {
  // Each name serves both as the file's name and as the part in markers.
  for (const char* spot : {"turret_position", "turret_position_light"}) {
    family.picture_of(fmt::format("images/game/battle/{}.png", spot), {168, 108},
                      fmt::format("battlefields/markers#{}", spot));
  }
  for (const char* state : {"unclimbed", "current", "passed"}) {
    family.picture_of(fmt::format("images/game/company/{}_point.png", state), {80, 80},
                      fmt::format("battlefields/markers#{}", state));
  }
}

}  // namespace

void add_battlefields(Family& family) {
  for (int type = 1; type <= maps::type_count; ++type) add_battlefield(family, lands[type - 1], type);
  add_campaign_map(family);
  add_markers(family);
}

}  // namespace quorin::art
