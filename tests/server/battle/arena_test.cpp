/*
 * Drives an Arena through simulated battles on a hand-moved clock and checks what the players are
 * told and paid. The fixture is itself the Accounts the arena calls back: messages pile up per
 * user in inbox, outcomes in settled, and pay feeds the spoils into players, which progress hands
 * back. A test sends requests through ask, moves time with wait or advance, then reads the inbox
 * through all, last and health_seen_by. Time stands still between those calls, so moves made in a
 * row share one instant.
 */
#include "server/battle/arena.h"

#include <gmock/gmock.h>

#include "protocol/error.h"

namespace quorin::server::battle {
namespace {

namespace request = protocol::request;
namespace reply = protocol::reply;
using protocol::BattleType;
using testing::ElementsAre;

constexpr int ann = 11, bob = 12;
constexpr int swordsman = 1, archer = 2, watchtower = 3;
constexpr int frost = 3, fireball = 5;

// Where a swordsman stops on the upper road of 1409 points: after the last step that leaves him his reach.
const catalogue::Stats sword = catalogue::find_card(swordsman)->stats;
// The gate is the largest 1 + k * step that still leaves at least the radius to point 1409. With a
// speed of 30 and a radius of 100, say, the step is 15, k is 1308 / 15 = 87 and the gate is 1306;
// one step more would leave 88.
const int step = sword.speed / 2;
const int steps_to_the_gate = (1409 - sword.radius - 1) / step;
const int gate = 1 + steps_to_the_gate * step;

// Ann holds swordsmen and Bob archers; each has a watchtower as the third card of the hand.
struct ArenaTest : testing::Test, Accounts {
  Loadout loadout(int user_id) override {
    return {user_id == ann ? "Ann" : "Bob",
            1,
            {{user_id == ann ? swordsman : archer}, {watchtower}},
            {{1, fireball}, {3, frost}}};
  }
  Progress progress(int user_id) override { return players[user_id]; }
  bool is_friend(int, int) override { return false; }
  void spend_magic(int user_id, int magic_id) override { spent.emplace_back(user_id, magic_id); }
  void settle(const Outcome& outcome, const BySide<Spoils>& spoils) override {
    settled.push_back(outcome);
    // Looking up players[...] creates a default entry for an unknown id, so an opponent other than
    // Ann and Bob can be paid as well.
    for (const Side side : both_sides) pay(outcome.fighters[side].user_id, spoils[side]);
  }
  void end_tutorial(int user_id, const Spoils& spoils) override {
    ++tutorials_ended;
    pay(user_id, spoils);
  }
  void send(int user_id, const protocol::Message& message) override { inbox[user_id].push_back(message); }

  // A level takes 100 points of experience and the rest carries over: 90 + 40 = 130 raises the
  // level by one and leaves 30. The bool opens_next_level adds 0 or 1.
  void pay(int user_id, const Spoils& spoils) {
    Progress& player = players[user_id];
    const int experience = player.current_exp + spoils.experience;
    player.level += experience / 100;
    player.current_exp = experience % 100;
    player.silver += spoils.silver;
    player.company_level += spoils.opens_next_level;
  }

  template <class Request>
  void ask(int user_id, Request request) {
    // An exception from handle passes straight through EXPECT_TRUE, which is why tests can wrap
    // ask in EXPECT_THROW.
    EXPECT_TRUE(arena.handle(user_id, protocol::Message::of(request)));
  }

  template <class Reply>
  std::vector<Reply> all(int user_id) {
    std::vector<Reply> replies;
    for (const auto& message : inbox[user_id])
      if (message.name() == Reply::reply) replies.push_back(message.template as<Reply>());
    return replies;
  }

  template <class Reply>
  Reply last(int user_id) {
    const auto replies = all<Reply>(user_id);
    // With no such reply, size() - 1 wraps to a huge index and at() throws, so the test fails
    // instead of reading past the end.
    return replies.at(replies.size() - 1);
  }

  // Later reports overwrite earlier ones. Castles appear under ids 1 and 2 beside the warriors,
  // and an id that was never reported is absent, so at() on it throws.
  std::map<int, double> health_seen_by(int user_id) {
    std::map<int, double> health;
    for (const auto& report : all<reply::GetDamage>(user_id))
      for (const auto& [id, value] : report.cur_health) health[id] = value;
    return health;
  }

  void wait(int seconds) {
    for (int i = 0; i < seconds * 10; ++i) arena.advance(now += 100);
  }

  // The tests count on Ann being side 1, with castle 1 and warriors from 1000, and Bob side 2,
  // with castle 2 and warriors from 2000.
  void pair_up() {
    ask(ann, request::MakeRequest{});
    ask(bob, request::MakeRequest{});
  }

  // Turns a 1-based place into the card's own id, taken from the newest SetOponent. That message
  // must still be in the inbox, and after a re-entry the places count along the shorter list.
  int card(int user_id, int number) {
    return last<reply::SetOponent>(user_id).cards.at(number - 1).number_card;
  }
  void march(int user_id, int number, int road) {
    ask(user_id, request::MakeWarrior{card(user_id, number), road});
  }
  void build(int user_id, int spot) { ask(user_id, request::MakeTurret{card(user_id, 3), spot, 3}); }

  // Milliseconds. Members are built in order of declaration, so this must stand before arena,
  // whose initializer reads it.
  std::int64_t now = 1'800'000'000'000;
  Arena arena{*this, Dice(1), now};
  std::map<int, std::vector<protocol::Message>> inbox;
  std::vector<std::pair<int, int>> spent;
  std::vector<Outcome> settled;
  // Level 3 lets Ann ask for campaign levels up to 3, and Bob's 90 points put him within one
  // victory of a new level.
  std::map<int, Progress> players{{ann, {.company_level = 3}}, {bob, {.current_exp = 90}}};
  int tutorials_ended = 0;
};

TEST_F(ArenaTest, APlayerLeftAloneGetsTheBotAndLosesByDoingNothing) {
  ask(ann, request::MakeRequest{});
  // Asking again during the search is accepted but must not start a second battle; settled holds a
  // single outcome at the end.
  ask(ann, request::MakeRequest{});
  wait(3);
  EXPECT_TRUE(inbox[ann].empty());
  const OpenBattle search = arena.welcome(ann);
  EXPECT_FALSE(search.running);

  wait(120);
  EXPECT_EQ(last<reply::SetOponent>(ann).battle_id, search.id);
  EXPECT_EQ(health_seen_by(ann).at(1), 0);
  EXPECT_FALSE(last<reply::EndOfBattle>(ann).win);
  EXPECT_EQ(inbox[ann].back().name(), "win_calculation");
  EXPECT_EQ(settled.size(), 1u);
  EXPECT_EQ(arena.welcome(ann).id, 0);
}

TEST_F(ArenaTest, TwoPlayersSeeOneFightAndItsSurvivorStormsTheCastle) {
  pair_up();
  march(ann, 1, 1);
  march(bob, 1, 1);
  wait(70);

  // The archer stops as soon as the swordsman is within her reach; he walks on until she is within his.
  const auto targets = all<reply::SetTarget>(ann);
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].my_warrior_id, 2000);
  EXPECT_EQ(targets[1].warrior_id, 2000);
  // Only the swordsman is still walking, so he must stop at the first step that brings the gap
  // within his radius. One step earlier the gap was still larger than the radius, hence the strict
  // lower bound.
  EXPECT_THAT(*targets[0].current_pos - *targets[1].current_pos,
              testing::AllOf(testing::Gt(sword.radius - step), testing::Le(sword.radius)));

  const auto siege = last<reply::SetTargetCastle>(bob);
  EXPECT_EQ(siege.my_warrior_id, 1000);
  EXPECT_EQ(siege.castle_id, 2);
  EXPECT_EQ(siege.current_pos, gate);
  EXPECT_EQ(health_seen_by(ann).at(2000), 0);
  EXPECT_LT(health_seen_by(ann).at(2), last<reply::SetOponent>(bob).health);
  EXPECT_EQ(health_seen_by(ann), health_seen_by(bob));
}

TEST_F(ArenaTest, AWarriorArrivesWhenTheClientsStepsOf465MsBringHimThere) {
  pair_up();
  march(ann, 1, 1);
  const std::int64_t arrival = last<reply::DoTouchCreateWarrior>(ann).time + steps_to_the_gate * 465;
  arena.advance(arrival - 1);
  EXPECT_TRUE(all<reply::SetTargetCastle>(ann).empty());
  // One call has to catch up on the whole march. The extra news_ticks allow for the delay between
  // the arrival and its report.
  arena.advance(arrival + news_ticks * tick_ms);
  EXPECT_EQ(all<reply::SetTargetCastle>(ann).size(), 1u);
}

TEST_F(ArenaTest, KeepsTheRulesOfHandQueueSpotsAndCampaign) {
  EXPECT_THROW(ask(ann, request::MakeRequest{BattleType::campaign, 4}), protocol::Error);
  EXPECT_THROW(ask(ann, request::MakeRequest{BattleType::campaign, 0}), protocol::Error);
  pair_up();
  EXPECT_THROW(march(ann, 1, 3), protocol::Error);
  EXPECT_THROW(march(ann, 3, 1), protocol::Error);
  EXPECT_THROW(ask(ann, request::MakeWarrior{card(bob, 1), 1}), protocol::Error);
  // Place 3 is skipped because it holds the watchtower. The clock does not move here, so the times
  // in births are announced in advance: the third swordsman is due together with the first, while
  // the fourth has to wait for a place and takes twice as long.
  for (const int number : {1, 2, 4, 5}) march(ann, number, 1);
  EXPECT_THROW(march(ann, 1, 1), protocol::Error);
  const auto births = all<reply::DoTouchCreateWarrior>(bob);
  EXPECT_EQ(births.at(2).time, births.at(0).time);
  EXPECT_EQ(births.at(3).time - now, 2 * (births.at(0).time - now));

  build(ann, 2);
  // Spot 2 is taken, and 0 and 99 do not exist. Such a build is answered with suc false instead of
  // an exception, and the card stays in hand for the next try.
  for (const int spot : {2, 0, 99}) {
    build(bob, spot);
    EXPECT_FALSE(last<reply::DoTouchCreateTurret>(bob).suc);
  }
  build(bob, 3);
  // Bob's first turret gets 200, so the refused attempts used up no id.
  EXPECT_EQ(last<reply::DoTouchCreateTurret>(ann).unit.object_id, 200);
}

TEST_F(ArenaTest, MagicIsSpentOnceAndOnlyWhenItFindsAnEnemy) {
  pair_up();
  march(ann, 1, 1);
  march(ann, 2, 2);
  march(bob, 1, 1);
  wait(12);
  // A fireball at his own warrior, or at nobody, is handled without an error and costs nothing.
  ask(bob, request::MakeMagic{fireball, 2000});
  ask(bob, request::MakeMagic{fireball, {}});
  EXPECT_TRUE(spent.empty());

  ask(bob, request::MakeMagic{fireball, 1001});
  ask(bob, request::MakeMagic{frost, {}});
  EXPECT_THROW(ask(bob, request::MakeMagic{frost, {}}), protocol::Error);
  wait(1);
  // The exact match also proves that nobody else was hurt: the warriors on road 1 have not met
  // yet, and frost does not show up as lost health.
  EXPECT_THAT(health_seen_by(ann), ElementsAre(testing::Pair(1001, 150 - 130)));
  EXPECT_THAT(spent, ElementsAre(std::pair(bob, fireball), std::pair(bob, frost)));

  // Both players see the cast, but only the caster's copy names the spell and tells him to remove
  // it. Frost, cast last, reached both of Ann's warriors without a target.
  const auto own = last<reply::MakeMagicRequest>(bob);
  const auto seen = last<reply::MakeMagicRequest>(ann);
  EXPECT_TRUE(own.delete_magic && own.id == frost);
  EXPECT_TRUE(!seen.delete_magic && seen.id == 0);
  ASSERT_EQ(seen.units.size(), 2u);
  EXPECT_EQ(seen.units[1].damage, -12);

  ask(ann, request::Surrender{});
  EXPECT_THAT(settled.at(0).fighters[2].used_magic, ElementsAre(fireball, frost));
}

TEST_F(ArenaTest, AWarriorSlainDuringAReEntryIsNotRecreatedWithoutHealth) {
  // Each delay puts the fatal blow at another moment between two reports of health.
  for (int delay = 0; delay < 6; ++delay) {
    pair_up();
    for (int step = 0; step < delay; ++step) arena.advance(now += 100);
    march(ann, 1, 1);
    march(bob, 1, 1);
    march(bob, 2, 1);
    // 200 re-entries 200 ms apart cover 40 seconds, in which two archers kill the lone swordsman.
    // Bob never leaves, so his reports are the ones that confirm the death.
    for (int reentry = 0; reentry < 200; ++reentry) {
      ask(ann, request::MakeRequest{.in_battle_id = arena.welcome(ann).id});
      arena.advance(now += 200);
    }
    EXPECT_EQ(health_seen_by(bob).at(1000), 0);
    for (const auto& made : all<reply::RecreateWarriorOrTurret>(ann)) ASSERT_GT(made.unit.health, 0);
    ask(ann, request::Surrender{});
    // The result page has to come before the two can be paired again. Ids start over at 1000 in
    // the next battle, so old messages would mix with the new ones if the inbox were kept.
    wait(4);
    inbox.clear();
  }
}

TEST_F(ArenaTest, AReEntryRestoresHandClockAndUnits) {
  pair_up();
  march(ann, 1, 1);
  build(bob, 8);
  wait(40);
  march(ann, 2, 2);
  const std::int64_t birth = last<reply::DoTouchCreateWarrior>(ann).time;
  const std::size_t dealt = last<reply::SetOponent>(ann).cards.size();

  const OpenBattle open = arena.welcome(ann);
  EXPECT_TRUE(open.running);
  inbox.clear();
  wait(3);
  // After welcome nothing is sent to her until she asks to re-enter, although the battle goes on.
  EXPECT_TRUE(inbox[ann].empty());

  ask(ann, request::MakeRequest{.in_battle_id = open.id});
  wait(2);
  const auto start = last<reply::SetOponent>(ann);
  EXPECT_EQ(start.reconnect_time, 42);
  // Her second swordsman is still unborn. He counts in the stack, is missing from the cards, and
  // comes last among the units with the birth time announced before.
  EXPECT_EQ(start.warrior_in_stack, 1);
  EXPECT_EQ(start.cards.size(), dealt - 2);
  EXPECT_LT(start.oponent_current_health, start.oponent_health);

  const auto units = all<reply::RecreateWarriorOrTurret>(ann);
  ASSERT_EQ(units.size(), 3u);
  EXPECT_EQ(units[0].fight_with_castle, 2);
  EXPECT_EQ(units[0].unit.current_pos, gate);
  EXPECT_LT(units[0].unit.health, units[0].unit.start_health);
  EXPECT_EQ(units[1].sheet.value().file, "watchtower");
  EXPECT_EQ(units[2].time, birth);
  EXPECT_EQ(health_seen_by(ann).at(1000), health_seen_by(bob).at(1000));
}

TEST_F(ArenaTest, ASurrenderEndsTheBattleOnceForBoth) {
  pair_up();
  ask(ann, request::Surrender{});
  ask(bob, request::Surrender{});
  // Moves that arrive after the end are still accepted without an error. EndOfBattle names the
  // player who gave up, while the result page follows later.
  march(bob, 1, 1);
  EXPECT_EQ(last<reply::EndOfBattle>(bob).user_id, ann);
  EXPECT_TRUE(all<reply::WinCalculation>(bob).empty());
  wait(3);
  const auto page = last<reply::WinCalculation>(bob);
  EXPECT_TRUE(page.win);
  // Bob's 90 points and a gain of 40 make 130, which is level 2 with 30 points. The old value is
  // counted from the new level's start, 90 - 100 = -10, so the difference still shows the gain.
  EXPECT_EQ(std::tuple(page.old_level, page.level, page.old_exp, page.current_exp),
            std::tuple(1, 2, -10, 30));
  EXPECT_EQ(std::tuple(page.oponent_id, page.oponent_name), std::tuple(ann, "Ann"));
  EXPECT_FALSE(last<reply::WinCalculation>(ann).win);
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_EQ(players[ann].silver, 0);
}

TEST_F(ArenaTest, AfterFiveMinutesTheSounderCastleWins) {
  pair_up();
  wait(250);
  // The archer has 50 seconds to reach and damage Ann's castle. Bob's stays whole, which decides
  // the battle at 300 seconds.
  march(bob, 1, 2);
  wait(49);
  EXPECT_TRUE(settled.empty());
  wait(2);
  EXPECT_EQ(settled.at(0).winner, 2);
  EXPECT_EQ(settled.at(0).seconds, 300);
}

TEST_F(ArenaTest, TheTutorialEndsByDecliningOrWinningAndPaysOnlyTheFirstVictory) {
  ask(bob, request::TutorialEnd{bob, "play", true});
  EXPECT_EQ(tutorials_ended, 0);
  ask(bob, request::TutorialEnd{bob, "play", false});
  EXPECT_EQ(std::tuple(tutorials_ended, players[bob].silver), std::tuple(1, 0));
  // The request names Ann but comes from Bob, and Bob's account is paid. The second run must add
  // nothing to the 100 silver.
  for (int run = 0; run < 2; ++run) ask(bob, request::TutorialEnd{.user_id = ann});
  EXPECT_EQ(std::tuple(players[bob].silver, players[bob].company_level), std::tuple(100, 2));
}

TEST(Spoils, ACampaignLevelPaysItsPrizeOnce) {
  const Outcome won{.winner = 1, .campaign_level = 3};
  // The last argument is the player's campaign progress: the prize for level 3 is due while he
  // stands at 3, and no longer at 4.
  EXPECT_TRUE(spoils_of(won, 1, 3).opens_next_level);
  EXPECT_FALSE(spoils_of(won, 1, 4).opens_next_level);
  EXPECT_FALSE(spoils_of(won, 2, 3).opens_next_level);
  EXPECT_GT(spoils_of(won, 1, 3).silver, spoils_of(won, 1, 4).silver);
}

}  // namespace
}  // namespace quorin::server::battle
