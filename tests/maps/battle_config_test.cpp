/*
 * Checks the roads, turret spots and layers of the battle maps: a few exact points first, then
 * rules that must hold for every pairing of map type and layout. The parameterised fixture loads
 * both roads and the spots of one map, and each of its tests looks at them from another side.
 */
#include "maps/battle_config.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "maps/campaign.h"

namespace quorin::maps {
namespace {

int painted_row(const Way& way, int x) {
  // A way holds one cell for each column, so the index is the distance from its first column: on a
  // way that starts at 296, column 310 is cell 14. A column off the way makes `at` throw.
  return way.at(x - way.front().x).y + rows_down_to_feet;
}

TEST(Mirroring, ReversesAWayAndTurnsItsColumns) {
  // Columns turn to 2000 - x, so 10 becomes 1990, and the order is reversed so that they still
  // ascend.
  EXPECT_THAT(reverse_array(Way{{0, 5}, {10, 6}}), testing::ElementsAre(Cell{1990, 6}, Cell{2000, 5}));
  EXPECT_EQ(seen_by(1, {296, 310}), (Cell{296, 310}));
  EXPECT_EQ(seen_by(2, {296, 310}), (Cell{1704, 310}));
  // The second player's road ends where the first player's begins: 2000 - 296 = 1704.
  EXPECT_EQ(road_seen_by(2, 1, 1, 1).back(), (Cell{1704, 310}));
}

TEST(BattleConfig, KeepsThePointsThatServersKnow) {
  const Way way = road_array(1, 1, 1);
  int x = 296;
  for (const Cell last : {Cell{310, 310}, {340, 309}, {369, 308}, {398, 307}, {428, 306}, {447, 305}}) {
    // Each cell listed is the last column of its row, and x carries on from one to the next: row
    // 310 covers columns 296 to 310, row 309 covers 311 to 340.
    for (; x <= last.x; ++x) ASSERT_EQ(way.at(x - 296), (Cell{x, last.y})) << x;
  }
  EXPECT_EQ(company_map_points[17].x, 0.818);
  EXPECT_EQ(company_map_points[17].y, 0.219);
}

TEST(BattleConfig, RefusesWhatItDoesNotHold) {
  // Types, layouts and roads count from one, so 0 is refused like a number past the end.
  EXPECT_THROW(road_array(0, 1, 1), std::out_of_range);
  EXPECT_THROW(road_array(1, 1, 3), std::out_of_range);
  EXPECT_THROW(road_seen_by(3, 1, 1, 1), std::out_of_range);
  EXPECT_THROW(turrets_positions_array(7, 1), std::out_of_range);
  EXPECT_THROW(turrets_layers_array(1, 3), std::out_of_range);
  EXPECT_THROW(castel_array(1, -1), std::out_of_range);
}

// The members are initialised in this order, so `type` and `first` must stay ahead of those that
// use them.
struct EveryMap : testing::TestWithParam<std::tuple<int, int>> {
  const int type = std::get<0>(GetParam());
  const int first = std::get<1>(GetParam());
  const Way upper = road_array(type, first, 1);
  const Way lower = road_array(type, first, 2);
  const std::vector<Cell> spots = turrets_positions_array(type, first);
};

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap,
                         testing::Combine(testing::Range(1, type_count + 1),
                                          testing::Range(1, layout_count + 1)));

TEST_P(EveryMap, RoadsRunColumnByColumnAboveTheBottomPanel) {
  constexpr int panel_top = 420;
  for (const Way& way : {upper, lower}) {
    for (std::size_t i = 1; i < way.size(); ++i) {
      // No column may be skipped, or the index in `painted_row` would be wrong.
      ASSERT_EQ(way[i].x, way[i - 1].x + 1);
      ASSERT_LE(std::abs(way[i].y - way[i - 1].y), 1);
      ASSERT_LT(way[i].y + rows_down_to_feet, panel_top);
    }
  }
  for (const Cell cell : upper)
    ASSERT_GT(painted_row(lower, cell.x) - painted_row(upper, cell.x), 70) << cell.x;
}

TEST_P(EveryMap, IsTheSameForBothPlayers) {
  EXPECT_EQ(road_seen_by(2, type, first, 1), upper);
  EXPECT_EQ(road_seen_by(2, type, first, 2), lower);
  // The order counts as well: of six spots, the first must mirror the sixth.
  EXPECT_EQ(reverse_array(spots), spots);
}

TEST_P(EveryMap, SpotsLieBesideTheRoadsInTheLayerOfTheirDepth) {
  const std::vector<int> layers = turrets_layers_array(type, first);
  ASSERT_GE(spots.size(), 6u);
  ASSERT_EQ(layers.size(), spots.size());
  for (std::size_t i = 0; i < spots.size(); ++i) {
    // Negative when the spot lies above the upper road. With that road's feet at row 200, a spot
    // at 150 gives -50 and belongs to layer 1; one at 250 gives 50, lies between the roads and
    // belongs to layer 3.
    const int below_upper = spots[i].y - painted_row(upper, spots[i].x);
    const int above_lower = painted_row(lower, spots[i].x) - spots[i].y;
    EXPECT_THAT(std::abs(below_upper), testing::AllOf(testing::Ge(44), testing::Le(65))) << "spot " << i + 1;
    EXPECT_GE(above_lower, 44) << "spot " << i + 1;
    EXPECT_EQ(layers[i], below_upper < 0 ? 1 : 3) << "spot " << i + 1;
  }
}

// A spot takes a card dropped within a fifth of the screen around it.
TEST_P(EveryMap, NoDropFitsTwoSpots) {
  for (std::size_t i = 0; i < spots.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      // Distance along one axis is enough.
      const bool apart = std::abs(spots[i].x - spots[j].x) >= screen_columns / 5 ||
                         std::abs(spots[i].y - spots[j].y) >= field_rows / 5;
      EXPECT_TRUE(apart) << "spots " << j + 1 << " and " << i + 1;
    }
  }
}

}  // namespace
}  // namespace quorin::maps
