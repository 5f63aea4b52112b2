// What the units do between the server's messages, and what becomes of messages that make no sense.
#include "screens/battle/scripted_duel.h"

namespace quorin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Troops : public ScriptedDuel {
 protected:
  int looping_steps() const {
    std::set<int> channels;
    for (const auto& play : phone.host.audio.played)
      if (play.file.ends_with("steps/3.mp3") && phone.host.audio.is_playing(play.channel))
        channels.insert(play.channel);
    return static_cast<int>(channels.size());
  }
  // A blow shows as a tint on the victim, so he has to be white at the start, or this is true at
  // once. False means that the limit ran out.
  bool until_hit(const battle::Figure& victim, Millis limit) {
    return world.run_until([&] { return victim.sprite().color() != Color::white; }, limit);
  }
};

TEST_F(Troops, AWarriorKeepsTheServersPaceAndStopsHisReachBeforeTheRoadsEnd) {
  start();
  auto record = unit(swordsman, 1000, 2);
  record.speed = 100;
  const auto& warrior = add_warrior(record);
  world.run(10 * 465);
  // His steps are 50 long, half his speed, and eleven of them from index 1 make 551.
  EXPECT_EQ(warrior.road_index(), 1 + 11 * 50);

  ASSERT_TRUE(world.run_until([&] { return !warrior.walking(); }));
  const int last = warrior.road().length() - warrior.radius;
  // His indices are 1, 51, 101 and so on, and he halts on the last one that is not past the road's
  // length less his radius: were that 1234, he would stop at 1201.
  EXPECT_EQ(warrior.road_index(), last - (last - 1) % 50);
  const maps::Cell cell = warrior.road().at(warrior.road_index());
  const Point road = field().point_of({cell.x, cell.y + maps::rows_down_to_feet});
  EXPECT_LT((warrior.body().at({0.5, 0.75}) - road).length(), 3);

  // The order is given twice, yet three periods of 1200 ms bring three blows and not six: a
  // repeated order must not start a second round of striking.
  for (int order = 0; order < 2; ++order) phone.feed(reply::SetTargetCastle{1000, 2});
  world.run(3 * 1200);
  EXPECT_EQ(heard("tower_hit/1.mp3"), 3);
}

TEST_F(Troops, EnemiesStandFaceToFaceStrikeWhenToldAndTheSurvivorWalksOn) {
  start();
  const auto& own = add_warrior(unit(swordsman, 1000, 1, 200));
  const auto& enemy = add_warrior(unit(archer, 2000, 1, 600));
  const auto& other_road = add_warrior(unit(goblin, 2001, 2, 700));
  world.run(7000);
  EXPECT_FALSE(own.walking() || enemy.walking());
  EXPECT_TRUE(other_road.walking());
  // Both indices count from the same end of the road, so the enemy, who comes the other way, has
  // the larger one.
  EXPECT_LE(enemy.road_index() - own.road_index(), own.radius);
  EXPECT_TRUE(own.sprite().x_scale() > 0 && enemy.sprite().x_scale() < 0);
  EXPECT_EQ(own.sprite().sequence(), "stay");

  phone.feed(reply::SetTarget{1000, 2000});
  EXPECT_TRUE(until_hit(enemy, 500));
  phone.feed(reply::SetTarget{2000, 1000});
  phone.wait_for("shots/1/arrow.png", 500);
  EXPECT_GT(std::abs(phone.find("shots/1/arrow.png")->rotation()), 150);
  EXPECT_TRUE(until_hit(own, 500));

  phone.feed(reply::GetDamage{{{1000, own.record().start_health / 4}, {2000, 0}}});
  // A quarter of the health leaves a quarter of a bar 0.07 W wide, rounded down, plus one pixel:
  // with W at 1000, 17.5 becomes 17 and then 18.
  EXPECT_EQ(own.hp_line().fill_width(), std::floor(0.07 * W / 4) + 1);
  EXPECT_EQ(enemy.sprite().sequence(), "death");
  world.run(2100);
  EXPECT_FALSE(enemy.showing());
  EXPECT_EQ(own.sprite().sequence(), "walking");
}

TEST_F(Troops, AnOrderWaitsForItsWarriorAndAFarOffPositionIsCaughtUpWith) {
  start();
  phone.feed(reply::DoTouchCreateWarrior{unit(swordsman, 1000, 1), now() + 1000});
  // The order arrives a second before the birth and is kept until then. Its 400 is the place on
  // the road where he has to end up.
  phone.feed(reply::SetTargetCastle{1000, 2, 400});
  EXPECT_THAT(duel().troops().men, IsEmpty());
  world.run(2200);
  const auto& warrior = *duel().troops().men.at(1000);
  EXPECT_FALSE(warrior.walking());
  EXPECT_NEAR(warrior.body().centre().x, field().point_of(warrior.road().at(400)).x, 1);
}

// A unit that could not be made, or that nothing announced, is not waited for until the battle ends.
TEST_F(Troops, OrdersForAUnitThatWillNeverComeAreDropped) {
  start();
  auto warrior = unit(archer, 2000, 1), turret = unit(watchtower, 200, 1);
  warrior.real_card_id = turret.real_card_id = 999;
  phone.feed(reply::DoTouchCreateWarrior{warrior, now()});
  phone.feed(reply::DoTouchCreateTurret{{true, 1, turret}, now() + 500});
  world.run(600);
  EXPECT_THAT(phone.take_errors(), ElementsAre("Warrior:Create", "Turret._Create"));
  // He stands at the end of his way, with nothing left to do.
  auto fighter = unit(swordsman, 1000, 2);
  fighter.current_pos = field().road(2).length() - fighter.radius;
  add_warrior(fighter);

  // What waits is counted over a while, past what the phone does of itself now and then.
  const auto waiting = [&] {
    std::size_t least = std::numeric_limits<std::size_t>::max();
    // 1000 / 30 is whole-number division and gives 33, so 91 frames are looked at. Taking the
    // smallest count ignores passing tasks and leaves what waits throughout.
    for (Millis time = 0; time < 3000; time += 1000 / 30) {
      world.frame();
      least = std::min(least, phone.runtime().scheduler.pending_count());
    }
    return least;
  };
  const std::size_t quiet = waiting();
  // Orders to a unit whose making has failed are dropped, so these sixty add no waiting task, nor
  // does the one below that names such a unit as its target.
  for (int order = 0; order < 20; ++order) {
    phone.feed(reply::SetTarget{2000, 1000});
    phone.feed(reply::SetTargetCastle{2000, 1});
    phone.feed(reply::TurretSetTarget{200, 1000});
  }
  phone.feed(reply::SetTarget{1000, 2000});
  EXPECT_EQ(waiting(), quiet);

  // Nothing has announced these ids, so their units might still be on the way and both orders
  // wait: all through the first span of three seconds, but not to the end of the second.
  phone.feed(reply::SetTarget{1000, 2999});
  phone.feed(reply::SetTargetCastle{2998, 1});
  EXPECT_EQ(waiting(), quiet + 2);
  EXPECT_EQ(waiting(), quiet);
}

// Both messages are handled in one frame here, as when the dispatcher runs them back to back.
TEST_F(Troops, ADueBirthComesAtTheNextFrameAndDamageReachesWhoeverIsBornByThen) {
  start();
  duel().do_touch_create_warrior({unit(swordsman, 1000, 1), now() + 1});
  duel().get_damage({{{1000, 0}}});
  // Even a birth that is five seconds overdue is left for the next frame. Until then the picture
  // of the finished building is shown and there is no turret among the troops.
  duel().do_touch_create_turret({{true, 2, unit(watchtower, 100, 3)}, now() - 5000});
  EXPECT_TRUE(phone.sees("tower_build_ready.png"));
  EXPECT_TRUE(duel().troops().men.empty() && duel().troops().turrets.empty());

  world.frame();
  // The damage came in before the birth and is applied to him all the same, so he is dead as soon
  // as he exists.
  EXPECT_TRUE(duel().troops().men.at(1000)->dead());
  EXPECT_TRUE(duel().troops().turrets.contains(100));
  EXPECT_FALSE(phone.sees("tower_build_ready.png"));
}

TEST_F(Troops, TheStepsOfAtMostThreeWalkersAreHeard) {
  start();
  for (int id = 1000; id < 1004; ++id) add_warrior(unit(swordsman, id, 1));
  EXPECT_EQ(looping_steps(), 3);
  // He stops and then falls, and is only one walker less for both.
  phone.feed(reply::SetTargetCastle{1000, 2});
  phone.feed(reply::GetDamage{{{1000, 0}}});
  EXPECT_EQ(looping_steps(), 3);
  phone.feed(reply::GetDamage{{{1001, 0}, {1002, 0}}});
  EXPECT_EQ(looping_steps(), 1);
}

// Each case of this suite runs once as player 1 and once as player 2, who sees the field mirrored.
class EitherSide : public Troops, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Player, EitherSide, testing::Values(1, 2));

TEST_P(EitherSide, ATurretShootsWithinItsSquareAndAtANamedTargetUntilHeHasPassed) {
  start(opening(GetParam()));
  const maps::Cell spot = maps::turrets_positions_array(1, 1)[2];
  const auto& turret = add_turret(unit(watchtower, 100, 3));
  EXPECT_NEAR(turret.body().centre().x, field().point_of(maps::seen_by(GetParam(), spot)).x, 2);

  // Turns a field x into a place on the road, counted from 1: on a road that begins at x 40, an x
  // of 140 gives 101.
  const auto pos_at = [&](int x, int road) { return x - maps::road_array(1, 1, road).front().x + 1; };
  // A warrior of the turret's own side is no target, however near he stands. The goblin starts 150
  // outside the square and is shot at once he has walked in.
  add_warrior(unit(swordsman, 1000, 2, pos_at(spot.x, 2)));
  const auto& enemy = add_warrior(unit(goblin, 2000, 1, pos_at(spot.x + turret.radius + 150, 1)));
  world.run(1000);
  EXPECT_EQ(turret.target(), 0);
  EXPECT_TRUE(until_hit(enemy, 4000));

  add_warrior(unit(goblin, 2001, 1, pos_at(spot.x + turret.radius + 100, 1)));
  // A target named by the server is taken even 100 outside the square, where the turret would not
  // choose it by itself.
  phone.feed(reply::TurretSetTarget{100, 2001});
  EXPECT_EQ(turret.target(), 2001);
  phone.feed(reply::GetDamage{{{2000, 0}}});
  ASSERT_TRUE(world.run_until([&] { return turret.target() == 0; }));
  // He has passed by now, so naming him again changes nothing.
  phone.feed(reply::TurretSetTarget{100, 2001});
  EXPECT_EQ(turret.target(), 0);
}

TEST_P(EitherSide, CastlesBarsBelongToTheirOwnersAndThePlayersIsOnTheLeft) {
  const int own = GetParam();
  const int other = 3 - own;
  auto message = opening(own);
  message.current_health = 900;
  start(message);
  phone.feed(reply::GetDamage{{{other, 125}}});
  // The opening gives the player 1000 health and the opponent 500, so 900 and 125 fill 0.9 and
  // 0.25.
  EXPECT_NEAR(duel().header_of(own).fill(), 0.9, 1e-9);
  EXPECT_NEAR(duel().header_of(other).fill(), 0.25, 1e-9);
  // A fallen castle keeps its last fill, and an id that is no side's moves no bar.
  phone.feed(reply::GetDamage{{{other, 0}, {own, -40}, {3, 100}, {0, 100}}});
  EXPECT_EQ(std::tuple(duel().header_of(own).health_current(), duel().header_of(other).health_current()),
            std::tuple(-40, 0));
  EXPECT_NEAR(duel().header_of(own).fill(), 0.9, 1e-9);
  EXPECT_NEAR(duel().header_of(other).fill(), 0.25, 1e-9);
  EXPECT_LT(duel().header_of(own).x(), duel().header_of(other).x());
  EXPECT_NEAR(field().castle(own).bounds().left(), 0, 1);
  EXPECT_NEAR(field().castle(other).bounds().right(), 2 * W, 1);
}

TEST_F(Troops, ATurretKilledInMidThrowThrowsNothing) {
  start();
  const maps::Cell spot = maps::turrets_positions_array(1, 1)[2];
  const auto& turret = add_turret(unit(watchtower, 100, 3));
  const int under_it = spot.x - maps::road_array(1, 1, 1).front().x + 1;
  const auto& enemy = add_warrior(unit(goblin, 2000, 1, under_it));
  // The kill has to fall after the throw has begun and before the bolt is in the air, so the
  // animation is what is waited for.
  ASSERT_TRUE(world.run_until([&] { return turret.sprite().sequence() == "battle"; }, 1000));

  phone.feed(reply::GetDamage{{{100, 0}}});
  EXPECT_FALSE(until_hit(enemy, 3000));
  EXPECT_FALSE(phone.sees("shots/1/bolt.png"));
}

TEST_F(Troops, AfterAReEntryUnitsAreWhereTheyWereAndThreeWaitingStayThree) {
  auto message = opening(2);
  message.warrior_in_stack = 3;
  start(message);
  const auto recreate = [&](const protocol::UnitRecord& record, std::optional<Millis> time = {},
                            int castle = 0) {
    const auto type = record.object_id < 1000 ? protocol::UnitType::turret : protocol::UnitType::warrior;
    phone.feed(reply::RecreateWarriorOrTurret{true, type, record, {}, time, castle});
    world.run(200);
  };
  recreate(unit(archer, 2000, 1, 200), {}, 1);
  recreate(unit(goblin, 1000, 2), now() + 1000);
  recreate(unit(swordsman, 2001, 2), now() + 8000);
  recreate(unit(watchtower, 100, 3), now() + 1500);
  // A turret that is still to be born already holds its spot.
  EXPECT_FALSE(field().spot(3).is_free());
  EXPECT_THAT(duel().troops().turrets, IsEmpty());

  const auto& besieger = *duel().troops().men.at(2000);
  // On re-entry the place of player 2's warrior is counted from his own end of the road, so 200
  // becomes the length less 200.
  EXPECT_EQ(besieger.road_index(), besieger.road().length() - 200);
  // With three warriors waiting no further one may be asked for, so the play sends nothing.
  play(1, {W / 2, H / 4});
  EXPECT_THAT(phone.sent<request::MakeWarrior>(), IsEmpty());

  // Two of the three were born before the server came to tell of them.
  world.run(3200);
  EXPECT_EQ(duel().warrior_in_stack(), 1);
  EXPECT_GT(heard("tower_hit/2.mp3"), 0);
  EXPECT_TRUE(duel().troops().turrets.contains(100));
  // The last one is due 8000 ms after his message. Some 3600 have gone by at the check above, and
  // 5000 more take him past it.
  world.run(5000);
  EXPECT_EQ(duel().warrior_in_stack(), 0);
}

TEST_F(Troops, ARecordThatMakesNoSenseIsReportedAndMakesNoUnit) {
  using Record = protocol::UnitRecord;
  const std::vector<void (*)(Record&)> faults{
      [](Record& r) { r.shot_count = 900'000'000; },
      [](Record& r) { r.object_id = 5; },
      [](Record& r) { r.player_id = 0; },
      [](Record& r) { r.road_index = 99; },
      [](Record& r) { r.health = r.start_health = 0; },
      [](Record& r) { r.radius = 900'000'000; },
      [](Record& r) { r.shoot_speed = 0; },
      [](Record& r) { r.real_card_id = 999; },
      [](Record& r) {
        r.action_2 = {0, 9000};
      },
      [](Record& r) { r.action_1.clear(); },
      [](Record& r) { r.shot_file_name = "../../../../none"; },
  };
  start();
  for (std::size_t fault = 0; fault < faults.size(); ++fault) {
    // Both records are made afresh for each fault, so that no fault hides behind an earlier one.
    // The same fault spoils the warrior and the turret, hence two errors.
    Record warrior = unit(archer, 2000, 1), turret = unit(watchtower, 200, 1);
    faults[fault](warrior);
    faults[fault](turret);
    phone.feed(reply::DoTouchCreateWarrior{warrior, now()});
    phone.feed(reply::DoTouchCreateTurret{{true, 1, turret}, now()});
    world.frame();  // A due birth comes at the next frame.
    EXPECT_EQ(phone.take_errors().size(), 2) << "fault " << fault;
  }
  phone.feed(reply::DoTouchCreateWarrior{unit(archer, 2000, 1, 5000), now()});
  phone.feed(reply::DoTouchCreateTurret{{false, 0, {.player_id = 1}}});
  EXPECT_THAT(phone.take_errors(), ElementsAre("do_touch_create_warrior", "do_touch_create_turret"));
  EXPECT_TRUE(duel().troops().men.empty() && duel().troops().turrets.empty());

  const auto& warrior = add_warrior(unit(swordsman, 1000, 1));
  phone.feed(reply::SetTargetCastle{1000, 7, -5});
  EXPECT_THAT(phone.take_errors(), ElementsAre("Warrior:set_target_castle"));
  phone.feed(reply::SetTarget{1000, -1, 900'000'000});
  phone.feed(reply::GetDamage{{{-3, 1}, {50, 1}, {1000, 1e9}, {1777, 0}}});
  phone.feed(
      reply::MakeMagicRequest{.parameter = "speed", .index_of_damage = -1, .units = {{1000, -900'000'000}}});
  // An opening that comes in the middle of a duel does not replace it, so the player stays number
  // 1.
  phone.feed(opening(2));
  world.run(1000);
  EXPECT_EQ(field().player_id, 1);
  // The change of minus 900 million stops at 0 instead of turning the speed negative.
  EXPECT_EQ(warrior.speed, 0);
}

}  // namespace
}  // namespace quorin::test
