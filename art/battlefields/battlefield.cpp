#include "battlefield.h"

#include <cmath>
#include <numbers>

#include "maps/battle_config.h"
#include "scenery.h"

namespace quorin::art {
namespace {

// Every layer is drawn in the pixels of this screen.
constexpr Size screen{1280, 720};
constexpr int field_width = 2 * screen.width;
constexpr int variant_count = 2;

// The backdrops grow with the screen's width and the ground with its height, so each backdrop goes on below
// the horizon far enough to leave no gap on a 5:4 screen. A small screen shows the sky at half its size.
constexpr View sky_view{.size = {field_width, 560}, .zoom = 0.75};
constexpr View far_view{.size = {screen.width * 13 / 10, 300}};
constexpr View near_view{.size = {field_width, 440}};
constexpr View ground_view{.size = {field_width, screen.height * 2 / 3}, .top = screen.height / 3.0};
constexpr View light_view{.size = ground_view.size, .top = ground_view.top, .zoom = 0.5};
constexpr int castle_height = 620;

// The yard in front of the left castle, where both roads start.
constexpr Point yard_centre{240, 520};
constexpr Point yard_reach{215, 96};

constexpr double half_road_height[maps::road_count] = {24, 28};
constexpr std::size_t columns_a_bend = 32;
constexpr double spot_reach = 72;

Point in_pixels(maps::Cell cell) {
  return {(cell.x + 0.5) * field_width / maps::field_columns,
          (cell.y + 0.5) * screen.height / maps::field_rows};
}

// The line of the warriors' feet, thinned out so that the steps from row to row do not show.
Curve road_bends(int type, int first, int road) {
  const maps::Way way = maps::road_array(type, first, road);
  const std::size_t bend_count = way.size() / columns_a_bend;
  Curve bends;
  for (std::size_t i = 0; i <= bend_count; ++i) {
    const maps::Cell cell = way[i * (way.size() - 1) / bend_count];
    bends.push_back(in_pixels({cell.x, cell.y + maps::rows_down_to_feet}));
  }
  return bends;
}

Curve worn_edge(Curve bends, double down, Dice& dice) {
  for (Point& bend : bends) bend.y += dice.around(down, 3);
  return smooth(bends, Ends::open);
}

void lay_road(Scenery& ground, const Curve& bends, double half_height) {
  const Curve middle = smooth(bends, Ends::open);
  ground.add_curve("road_line", middle, Ends::open);
  ground.keep_clear(middle, 2 * half_height + 4);

  Curve outline = worn_edge(bends, -half_height, ground.dice());
  const Curve lower_edge = worn_edge(bends, half_height, ground.dice());
  outline.insert(outline.end(), lower_edge.rbegin(), lower_edge.rend());
  ground.add_curve("roads", outline, Ends::joined);
}

void lay_yard(Scenery& ground, Point centre) {
  constexpr int bend_count = 18;
  Curve bends;
  for (int i = 0; i < bend_count; ++i) {
    const double angle = 2 * std::numbers::pi * i / bend_count;
    const double reach = ground.dice().around(1, 0.03);
    bends.push_back({centre.x + yard_reach.x * reach * std::cos(angle),
                     centre.y + yard_reach.y * reach * std::sin(angle)});
  }
  Curve outline = smooth(bends, Ends::joined);
  outline.push_back(outline.front());  // So that both yards together still have an inside.
  ground.add_curve("yards", outline, Ends::joined);
  ground.keep_clear(centre, yard_reach.x);
}

void add_ground(Family& family, const std::string& folder, const std::string& script, int type, int first) {
  Scenery ground(fmt::format("{}{}.1.png", folder, first), ground_view);
  for (int road = 1; road <= maps::road_count; ++road) {
    lay_road(ground, road_bends(type, first, road), half_road_height[road - 1]);
  }
  lay_yard(ground, yard_centre);
  lay_yard(ground, {field_width - yard_centre.x, yard_centre.y});
  for (const maps::Cell spot : maps::turrets_positions_array(type, first)) {
    ground.keep_clear(in_pixels(spot), spot_reach);
  }
  ground.paint(family, read_script(script, "ground", first));
}

// Player 2 sees his light mirrored, so its arrows point to the left.
void add_road_lights(Family& family, const std::string& folder, int type, int first, int road) {
  for (const int player : {1, 2}) {
    Scenery light(fmt::format("{}{}.{}.{}.png", folder, first, road, player), light_view);
    light.add_curve("road_line", smooth(road_bends(type, first, road), Ends::open), Ends::open);
    light.paint(family, read_script(family.read("battlefields/road_light.txt"), "light", player));
  }
}

}  // namespace

void add_battlefield(Family& family, std::string_view land, int type) {
  const std::string& script = family.read(fmt::format("battlefields/lands/{}.txt", land));
  const std::string folder = fmt::format("images/game/battle/bg/{}/", type);

  Scenery(folder + "4.jpg", sky_view).paint(family, read_script(script, "sky"));
  for (int variant = 1; variant <= variant_count; ++variant) {
    Scenery(fmt::format("{}{}.3.png", folder, variant), far_view)
        .paint(family, read_script(script, "far", variant));
    Scenery(fmt::format("{}{}.2.png", folder, variant), near_view)
        .paint(family, read_script(script, "near", variant));
  }
  for (int first = 1; first <= maps::layout_count; ++first) {
    add_ground(family, folder, script, type, first);
    for (int road = 1; road <= maps::road_count; ++road) add_road_lights(family, folder, type, first, road);
  }

  const int castle_width = static_cast<int>(std::lround(maps::castel_array(type, 1).scale * screen.height));
  family.picture(
      fmt::format("images/game/battle/castels/{}.png", type), {castle_width, castle_height},
      include(fmt::format("battlefields/props/castles#{}", land), {{"transform", "translate(196 560)"}}));
}

}  // namespace quorin::art
