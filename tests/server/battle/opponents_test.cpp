#include "server/battle/opponents.h"

#include <gtest/gtest.h>

namespace quorin::server::battle {
namespace {

const Loadout newcomer{"Ann", 1, {{1}, {1}, {2}, {2}, {4}, {5}, {3}, {6}}, {{1, 5}}};

struct Played {
  Side winner = 0;
  std::vector<std::pair<Tick, std::string>> messages;

  bool operator==(const Played&) const = default;
};

// The newcomer's cards are played by a bot that makes a move every three or four seconds.
Played play(const Opponent& opponent, std::uint32_t seed) {
  Dice dice(seed);
  Duel duel(1, Terrain(opponent.map), {{deal(newcomer, dice), deal(opponent.loadout, dice)}}, 0);
  Bot bots[] = {{1, {3.5, 20}, dice.fork()}, {2, opponent.skill, dice.fork()}};
  Played played;
  duel.enter(1, [&](const protocol::Message& message) {
    played.messages.emplace_back(duel.field().now(), message.text());
  });
  while (!duel.verdict()) {
    for (Bot& bot : bots) bot.think(duel);
    duel.tick();
  }
  played.winner = duel.verdict()->winner;
  return played;
}

TEST(Campaign, ANewcomerWinsTheEarlyLevelsAndLosesTheLateOnes) {
  for (const int level : {1, 2, 3}) EXPECT_EQ(play(campaign_opponent(level), 1).winner, 1) << level;
  for (const int level : {12, 18}) EXPECT_EQ(play(campaign_opponent(level), 1).winner, 2) << level;
}

TEST(Duel, RepeatsExactlyAndNeverOutrunsTheClient) {
  Dice dice(7);
  const Opponent opponent = sparring_opponent(4, dice);
  const Played played = play(opponent, 7);
  EXPECT_TRUE(played == play(opponent, 7));

  constexpr std::size_t run = 35;
  ASSERT_GT(played.messages.size(), run);
  for (std::size_t i = run; i < played.messages.size(); ++i)
    ASSERT_GE(played.messages[i].first - played.messages[i - run].first, ticks_in(5)) << i;
}

// Turrets that find no spot stay in the hand, so they come far apart; those beyond the third are spread
// through the hand, not kept for its very end, where the battle is over long before.
TEST(Deal, TurretsComeFarApartAndAllWithinTheBattle) {
  Dice dice(1);
  const Army army = deal({.deck = {{1}, {2}, {4}, {3}, {3}, {3}, {6}, {6}}}, dice);
  std::vector<std::size_t> places;
  for (std::size_t place = 0; place < army.troops.size(); ++place)
    if (!army.troops[place].is_warrior()) places.push_back(place);
  ASSERT_EQ(places.size(), 5);
  for (std::size_t i = 1; i < places.size(); ++i) EXPECT_GE(places[i] - places[i - 1], 6) << i;

  // The warriors before the last turret keep the queue busy for well under the battle's five minutes.
  double seconds = 0;
  for (std::size_t place = 0; place < places.back(); ++place) seconds += army.troops[place].card.born_time;
  EXPECT_LT(seconds, queue_places * time_limit_seconds * 3 / 4);
}

}  // namespace
}  // namespace quorin::server::battle
