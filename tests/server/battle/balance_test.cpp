// Whether a new player, fresh from the tutorial, has a fair fight: the scripted newcomer against the arena's
// own bots, on the arena's clock.
#include <gmock/gmock.h>

#include "newcomer.h"
#include "server/battle/arena.h"

namespace quorin::server::battle {
namespace {

using protocol::BattleType;
using Result = Newcomer::Result;

constexpr int ann = 11;

// What a new account holds: the starting deck with fireball and healing.
struct NewAccount : Accounts {
  Loadout loadout(int) override {
    return {"Ann", 1, {{1}, {2}, {2}, {3}, {4}, {4}, {5}, {6}}, {{1, 5}, {2, 1}}};
  }
  Progress progress(int) override { return {.company_level = campaign_levels}; }
  bool is_friend(int, int) override { return false; }
  void spend_magic(int, int) override {}
  void settle(const Outcome&, const BySide<Spoils>&) override {}
  void end_tutorial(int, const Spoils&) override {}
  void send(int, const protocol::Message& message) override { inbox.push_back(message); }

  std::vector<protocol::Message> inbox;
};

Result fight(protocol::request::MakeRequest request, Newcomer::Style style) {
  std::int64_t now = 1'800'000'000'000;
  NewAccount account;
  Arena arena(account, Dice(style.seed), now);
  Newcomer newcomer(style);
  arena.handle(ann, protocol::Message::of(request));
  while (!newcomer.result()) {
    arena.advance(now += 100);
    for (const auto& message : std::exchange(account.inbox, {})) newcomer.hear(message, now);
    for (const auto& move : newcomer.act(now)) arena.handle(ann, move);
  }
  return *newcomer.result();
}

std::vector<Result> fights(protocol::request::MakeRequest request, Newcomer::Style style, int seeds) {
  std::vector<Result> results;
  for (style.seed = 1; style.seed <= static_cast<std::uint32_t>(seeds); ++style.seed)
    results.push_back(fight(request, style));
  return results;
}

std::vector<Result> fights(protocol::request::MakeRequest request, bool idle, int seeds) {
  return fights(request, {.idle = idle}, seeds);
}

// How often he wins against the hub's bot (level 0) or a campaign level, playing a card every `look` seconds.
auto wins(int level, double look, int seeds) {
  const auto request = level == 0 ? protocol::request::MakeRequest{}
                                  : protocol::request::MakeRequest{BattleType::campaign, level};
  return std::ranges::count(fights(request, {.look_seconds = look}, seeds), true, &Result::won);
}

// A newcomer who plays a card every two seconds meets his match at the hub.
TEST(Balance, TheLevelsGrowHarderFromOnesThatASteadyNewcomerWinsToOnesBeyondHim) {
  constexpr double steady = 2;
  EXPECT_THAT(wins(0, steady, 8), testing::AllOf(testing::Ge(2), testing::Le(6)));
  EXPECT_GE(wins(1, steady, 6), 5);
  EXPECT_GE(wins(8, steady, 8), 6);
  EXPECT_THAT(wins(11, steady, 8), testing::AllOf(testing::Ge(1), testing::Le(6)));
  EXPECT_EQ(wins(14, steady, 4), 0);
  EXPECT_EQ(wins(campaign_levels, steady, 3), 0);
}

// One who plays a card every three seconds still wins the first levels, and the middle ones now and then.
TEST(Balance, ASlowerNewcomerStillWinsTheFirstLevels) {
  constexpr double slow = 3;
  for (const int level : {1, 2, 3}) EXPECT_GE(wins(level, slow, 6), 5) << level;
  EXPECT_GE(wins(7, slow, 12), 4);
}

// Whatever the battle's length, he is never left without a card to play.
TEST(Balance, TheHandLastsTheWholeBattle) {
  for (const auto& request :
       {protocol::request::MakeRequest{BattleType::campaign, 6}, protocol::request::MakeRequest{}}) {
    for (const Result& result : fights(request, false, 3)) {
      EXPECT_FALSE(result.dry_after) << *result.dry_after << " s into a battle of " << result.seconds;
      EXPECT_LT(result.cards_played, result.cards_dealt);
    }
  }
}

TEST(Balance, AnIdleNewcomerLosesButNotAtOnce) {
  for (const auto& request :
       {protocol::request::MakeRequest{BattleType::campaign, 1}, protocol::request::MakeRequest{}}) {
    for (const Result& result : fights(request, true, 3)) {
      EXPECT_FALSE(result.won);
      EXPECT_GE(result.seconds, 60);
    }
  }
}

}  // namespace
}  // namespace quorin::server::battle
