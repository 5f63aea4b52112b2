/*
 * Plays the cards of the tutorial's own opening hand, first a turret and then a pair of warriors,
 * and checks that impossible plays end in a false suc or an Error.
 */
#include "server/battle/tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/error.h"

namespace quorin::server::battle {
namespace {

using protocol::UnitType;

int first_card(UnitType type) {
  const auto cards = tutorial_set_up().cards;
  // If no card has the type, the index equals the size and at() throws instead of reading past the
  // hand.
  return cards.at(std::ranges::find(cards, type, &protocol::HandCard::c_type) - cards.begin()).number_card;
}

TEST(Tutorial, SuppliesThePiecesThatTheScriptNames) {
  EXPECT_EQ(tutorial_set_up().magic.at(1).id, 5);
  const auto turret = tutorial_turret({first_card(UnitType::turret), 4, 2});
  EXPECT_TRUE(turret.suc);
  EXPECT_EQ(turret.unit.object_id, 2000);
  EXPECT_EQ(turret.unit.road_index, 4);

  const auto [own, bot] = tutorial_warriors({first_card(UnitType::warrior), 2});
  EXPECT_EQ(std::tuple(own.unit.object_id, own.unit.player_id, own.unit.road_index, own.bot_warrior),
            std::tuple(1000, 1, 2, false));
  EXPECT_EQ(std::tuple(bot.unit.object_id, bot.unit.player_id, bot.unit.road_index, bot.bot_warrior),
            std::tuple(2000, 2, 2, true));
  EXPECT_NE(bot.card_id, own.card_id);
}

TEST(Tutorial, RefusesWhatItsHandAndMapLack) {
  // The second value, which came back above as road_index 4, gets a plain refusal when it is 99. A
  // card of the wrong type, or road 0 for warriors, throws instead.
  EXPECT_FALSE(tutorial_turret({first_card(UnitType::turret), 99, 2}).suc);
  EXPECT_THROW(tutorial_turret({first_card(UnitType::warrior), 1, 1}), protocol::Error);
  EXPECT_THROW(tutorial_warriors({5, 1}), protocol::Error);
  EXPECT_THROW(tutorial_warriors({first_card(UnitType::warrior), 0}), protocol::Error);
}

}  // namespace
}  // namespace quorin::server::battle
