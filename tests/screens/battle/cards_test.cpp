// The player's side of a duel: the hand, the queue, the auto button, magic and the scrolling field.
#include "screens/battle/scripted_duel.h"

namespace quorin::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Cards : public ScriptedDuel {
 protected:
  // A derived fixture passes its own asset root through here, as CardsOfOtherShapes does.
  explicit Cards(const std::string& resources = {}) : ScriptedDuel({}, resources) {}

  // The place must hold a card, because the result is dereferenced unchecked. In the default
  // opening those are 1, 3 and 4.
  battle::MagicCard& magic(int place) const { return *duel().magic_stack->places().at(place); }
  // Leaves the finger down, so that lights, auras and scrolling can be checked in mid-drag. The
  // caller has to finish with ended or cancelled before another card is taken up.
  void hold(const Node& card, Point to) {
    phone.finger(Phase::began, centre_of(card));
    phone.finger(Phase::moved, to);
  }

  // Both lie in the middle of the width, far from the side strips where a held card scrolls the
  // field. The heights make the first choose road 1 and the second road 2.
  const Point upper{W / 2, 0.3 * H};
  const Point lower{W / 2, 0.8 * H};
};

TEST_F(Cards, AWarriorCardLightsTheRoadUnderItAndIsPlayedThere) {
  start();
  const Point home = card(1).position();
  const Point fourth_slot = card(4).position();

  // Three ways to hold a card without playing it: over a road, left of the line at W / 6, and
  // cancelled over a road. Left of that line neither road is lit and a release sends the card
  // home, and a cancelled touch does the same even where a release would have played it.
  hold(card(1), upper);
  EXPECT_TRUE(field().road(1).lit() && !field().road(2).lit());
  phone.finger(Phase::moved, {W / 6 - 1, H / 2});
  EXPECT_FALSE(field().road(1).lit() || field().road(2).lit());
  phone.finger(Phase::ended, {W / 6 - 1, H / 2});
  EXPECT_EQ(card(1).position(), home);
  hold(card(1), upper);
  phone.finger(Phase::cancelled, upper);
  EXPECT_EQ(card(1).position(), home);
  EXPECT_THAT(phone.sent<request::MakeWarrior>(), IsEmpty());

  play(1, upper);
  play(3, lower);
  // The fields are card id, road and whether the auto button made the move.
  EXPECT_THAT(phone.sent<request::MakeWarrior>(),
              ElementsAre(FieldsAre(10, 1, false), FieldsAre(30, 2, false)));
  EXPECT_FALSE(field().road(2).lit());
  // The hand shows four cards. With 1 and 3 gone the others close up in order and 5 and 6 join:
  // card 2 now has the slot card 1 had, and card 6, fourth in the hand, has the one card 4 had.
  EXPECT_THAT(hand(), ElementsAre(2, 4, 5, 6));
  EXPECT_NEAR(card(2).y(), home.y, 0.01);
  EXPECT_NEAR(card(6).y(), fourth_slot.y, 0.01);
}

TEST_F(Cards, ThreeWarriorsWaitAndOnlyTheBirthOfOnesOwnMakesRoom) {
  start(opening(1, {swordsman, archer, goblin, hunter}));
  // The queue takes three, so the fourth play sends no request and its card stays in the hand.
  for (int number = 1; number <= 4; ++number) play(number, upper);
  EXPECT_THAT(phone.sent<request::MakeWarrior>(), SizeIs(3));
  EXPECT_THAT(hand(), ElementsAre(4));
  const double first_place = centre_of(*phone.find("cards/1/swordsman.png")).x;

  // The rival's birth carries the same last value, 10, as the player's own, so that number alone
  // must not free a place. The own birth is dated two seconds ahead and frees its place when that
  // time comes, not when the reply arrives: the count is still 3 right after both.
  phone.feed(reply::DoTouchCreateWarrior{unit(goblin, 2000, 1), now(), 10});
  phone.feed(reply::DoTouchCreateWarrior{unit(swordsman, 1000, 1), now() + 2000, 10});
  EXPECT_EQ(duel().warrior_in_stack(), 3);
  world.run(2000);
  EXPECT_EQ(duel().warrior_in_stack(), 2);
  EXPECT_LT(centre_of(*phone.find("cards/1/archer.png")).x, first_place) << "the queue has closed up";
  play(4, upper);
  EXPECT_THAT(hand(), IsEmpty());
}

// The game's card pictures all have a queue place's shape; these have others.
struct WideSwordsmanAndNarrowArcher {
  // The height is the same for both, so only the width sets these pictures apart from a queue
  // place.
  static std::string grey(int width) {
    return paint(width, 128, [](Point) { return Color{128, 128, 128}; });
  }
  // The first list names files to leave out, none here, and the second gives files to put in place
  // of the game's own.
  const AssetsWithout art{{},
                          {{"images/game/battle/cards/1/swordsman.png", grey(248)},
                           {"images/game/battle/cards/1/archer.png", grey(62)}}};
};

// The struct with the pictures has to stay the first base. Bases are built in the order they are
// declared, and the constructor hands art.root() to Cards, so with the order turned round it would
// read art before it exists.
class CardsOfOtherShapes : WideSwordsmanAndNarrowArcher, public Cards {
 protected:
  CardsOfOtherShapes() : Cards(art.root()) {}
};

TEST_F(CardsOfOtherShapes, AWaitingCardLiesOnItsPlaceAndTheQueueClosesUpFromThePanelsLeftMargin) {
  start(opening(1, {swordsman, archer, goblin, hunter}));
  const battle::BottomMenu& menu = *duel().bottom_menu;
  std::vector<Rect> laid_out;
  // Taken before any card is played, because the places themselves move once a warrior is born.
  for (const auto& place : menu.queue_places) laid_out.push_back(place->screen_bounds());
  const auto picture = [&](std::string_view file) { return phone.find(file)->screen_bounds(); };
  for (int number = 1; number <= 3; ++number) play(number, upper);
  world.run(400);
  // Checks the premise: were the pictures as wide as the places, aligning by centre would look the
  // same as aligning by top left and the test would prove nothing.
  ASSERT_GT(picture("cards/1/swordsman.png").width, laid_out[0].width);
  ASSERT_LT(picture("cards/1/archer.png").width, laid_out[1].width);
  EXPECT_EQ(picture("cards/1/swordsman.png").at(Anchor::top_left), laid_out[0].at(Anchor::top_left));
  EXPECT_EQ(picture("cards/1/archer.png").at(Anchor::top_left), laid_out[1].at(Anchor::top_left));
  EXPECT_EQ(picture("cards/2/goblin.png").at(Anchor::top_left), laid_out[2].at(Anchor::top_left));

  // Born first, the swordsman leaves an empty place that moves behind the two still waiting.
  phone.feed(reply::DoTouchCreateWarrior{unit(swordsman, 1000, 1), now(), 10});
  // The expected positions are worked out from the panel and from the layout noted at the start,
  // not from the places as they stand now. Of the three, the archer is due at the margin, the
  // goblin one pitch further and the emptied place two pitches further.
  const Rect panel = menu.panel();
  const double margin = panel.left() + 0.045 * panel.width;
  const double pitch = laid_out[1].left() - laid_out[0].left();
  EXPECT_NEAR(picture("cards/1/archer.png").left(), margin, 1e-9);
  EXPECT_NEAR(picture("cards/2/goblin.png").left(), margin + pitch, 1e-9);
  EXPECT_TRUE(menu.queue_places[0]->showing());
  EXPECT_NEAR(menu.queue_places[0]->screen_bounds().left(), margin + 2 * pitch, 1e-9);
  EXPECT_EQ(picture("cards/2/goblin.png").top(), laid_out[2].top());

  // queue_places[0] is an object, not a position: it now stands third. The hunter takes it, so its
  // picture lies there and the empty place no longer shows.
  play(4, upper);
  world.run(400);
  EXPECT_EQ(picture("cards/2/hunter.png").at(Anchor::top_left),
            menu.queue_places[0]->screen_bounds().at(Anchor::top_left));
  EXPECT_FALSE(menu.queue_places[0]->showing());

  // The battle runs on behind the verdict until its result, and the queue with it.
  phone.feed(reply::DoTouchCreateWarrior{unit(archer, 1001, 1), now() + 1000, 20});
  // The archer's birth is still a second away when the verdict comes, and it must free its place
  // all the same.
  phone.feed(reply::EndOfBattle{true});
  world.run(1000);
  EXPECT_NEAR(picture("cards/2/goblin.png").left(), margin, 1e-9);
  EXPECT_NEAR(picture("cards/2/hunter.png").left(), margin + pitch, 1e-9);
}

// On the line itself the last state holds. A finger coming from road 1 may stand at exactly W / 6
// and keep a light, one coming from the left stays dark there, and one pixel further left puts the
// light out. The row order matters, since each expectation depends on the move before.
TEST_F(Cards, ARoadLightChangesOnlyOnceTheFingerIsPastALine) {
  start();
  const double line = W / 6;
  const struct {
    Point finger;
    int lit;  // 0 neither road.
  } moves[] = {{{W / 2, 0.3 * H}, 1}, {{line, 0.8 * H}, 2}, {{line - 1, 0.8 * H}, 0}, {{line, 0.3 * H}, 0},
               {{W / 2, 0.8 * H}, 2}, {{line, 0.3 * H}, 1}, {{W / 2, 0.8 * H}, 2}};
  phone.finger(Phase::began, centre_of(card(1)));
  for (const auto& [finger, lit] : moves) {
    SCOPED_TRACE(testing::Message() << finger.x << ", " << finger.y);
    phone.finger(Phase::moved, finger);
    EXPECT_EQ(field().road(1).lit(), lit == 1);
    EXPECT_EQ(field().road(2).lit(), lit == 2);
  }
  // The last move left road 2 lit, yet a release exactly on the line does not count as past it:
  // the card goes home and no request is made.
  phone.finger(Phase::ended, {line, 0.8 * H});
  EXPECT_FALSE(field().road(1).lit() || field().road(2).lit()) << "nothing stays lit over a card gone home";
  EXPECT_THAT(phone.sent<request::MakeWarrior>(), IsEmpty());
}

// Both roads are painted below the middle of the screen. Whichever part of the field shows, on either side,
// the light and the play are for the road under the finger, and change halfway between the two.
TEST_F(Cards, AWarriorCardIsPlayedOnTheRoadThatTheFingerIsOn) {
  for (const int player_id : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "player " << player_id);
    start(opening(player_id));
    for (const double view : {0.0, W, 2 * W}) {
      look_at(phone, view);
      for (const double x : {0.3 * W, 0.6 * W, 0.95 * W}) {
        // Asked again for each view and x, because the point where a road crosses the screen
        // changes with them.
        const Point upper_road = field().road_point(1, x);
        const Point lower_road = field().road_point(2, x);
        const Point midway = Point{upper_road.x, (upper_road.y + lower_road.y) / 2};
        // Keeps the test meaningful: with a road on each side of H / 2, a plain split at the
        // middle of the screen could pass too.
        ASSERT_GT(upper_road.y, H / 2);
        ASSERT_GT(lower_road.y, upper_road.y + 0.05 * H);
        // One pixel above the midway point still means road 1 and one below means road 2. The last
        // two rows lie well outside the pair of roads and go to the nearer one.
        for (const auto& [finger, road] : {std::pair{upper_road, 1},
                                           {midway - Point{0, 1}, 1},
                                           {midway + Point{0, 1}, 2},
                                           {lower_road, 2},
                                           {upper_road - Point{0, 0.3 * H}, 1},
                                           {lower_road + Point{0, 0.1 * H}, 2}}) {
          SCOPED_TRACE(testing::Message()
                       << "at " << finger.x << ", " << finger.y << " of a view at " << view);
          hold(card(1), finger);
          EXPECT_TRUE(field().road(road).lit());
          // 3 - road is the other road: 2 for 1 and 1 for 2.
          EXPECT_FALSE(field().road(3 - road).lit());
          // Sends the card home without playing it, so card 1 can be held again for the next
          // point.
          phone.finger(Phase::cancelled, finger);
        }
      }
    }
    play(1, field().road_point(1, 0.5 * W));
    play(3, field().road_point(2, 0.5 * W));
    play(4, field().road_point(1, 0.5 * W) + Point{0, 0.05 * H});
    EXPECT_THAT(phone.sent<request::MakeWarrior>(),
                ElementsAre(FieldsAre(10, 1, false), FieldsAre(30, 2, false), FieldsAre(40, 1, false)));
    // Runs this battle to its end and empties the list of requests, so that the second side starts
    // a fresh duel and its three plays are counted alone.
    phone.feed(reply::EndOfBattle{true});
    phone.feed(victory());
    phone.tap("continue_btn.png");
    phone.wire.sent.clear();
  }
}

TEST_F(Cards, ATurretCardWaitsOnItsSpotAndReturnsToItsOwnSlotWhenRefused) {
  start();
  const Point first_slot = card(1).position();
  const Point spot = centre_of(field().spot(2));
  // A release away from the spots asks for nothing and must also clear the range, which would
  // otherwise stay drawn with no card held.
  play(2, {W / 2, 0.1 * H});
  EXPECT_THAT(phone.sent<request::MakeTurret>(), IsEmpty());
  EXPECT_EQ(field().card_turret_radius, 0);
  // While it is held the spots draw its range; however the drag ends, no card is held.
  hold(card(2), centre_of(field().spot(1)));
  EXPECT_EQ(field().card_turret_radius, card(2).record.radius);
  phone.finger(Phase::cancelled, centre_of(field().spot(1)));
  EXPECT_EQ(field().card_turret_radius, 0);

  hold(card(2), centre_of(field().spot(1)));
  EXPECT_TRUE(phone.sees("turret_position_light.png"));
  phone.finger(Phase::moved, spot);
  phone.finger(Phase::ended, spot);
  EXPECT_FALSE(phone.sees("turret_position_light.png"));
  EXPECT_EQ(field().card_turret_radius, 0);
  // While card 2 waits for its answer on the spot, the hand changes around it. It must neither be
  // pulled back by the closing up nor return to its old slot: after card 1 has left, its own slot
  // is the first.
  play(1, {0.9 * W, 0.2 * H});
  EXPECT_EQ(card(2).position(), spot);
  phone.feed(reply::DoTouchCreateTurret{{false, 2, {.player_id = 1}}});
  EXPECT_NEAR(card(2).y(), first_slot.y, 0.01);

  play(2, centre_of(field().spot(2)));
  // The fields are card id, spot, card number and the auto flag. The refusal left spot 2 free, so
  // the same card could ask for it again.
  EXPECT_THAT(phone.sent<request::MakeTurret>(),
              ElementsAre(FieldsAre(20, 2, 2, false), FieldsAre(20, 2, 2, false)));
  // The accepted card leaves the hand and the spot is taken at once, but the turret itself appears
  // only at the time in the reply, three seconds on. Until then the building picture stands in.
  phone.feed(reply::DoTouchCreateTurret{{true, 2, unit(watchtower, 100, 2)}, now() + 3000});
  EXPECT_THAT(hand(), ElementsAre(3, 4, 5, 6));
  EXPECT_TRUE(phone.sees("tower_build_ready.png"));
  EXPECT_FALSE(field().spot(2).is_free());
  world.run(3000);
  EXPECT_FALSE(phone.sees("tower_build_ready.png"));
  EXPECT_TRUE(phone.sees("units/1/watchtower.png"));

  // Dropped just below the finished turret, still close to the taken spot. Earlier requests remain
  // in the list, so the check looks for this one request instead of an empty list.
  play(6, centre_of(*duel().troops().turrets.at(100)) + Point{0, 0.07 * W});
  EXPECT_THAT(phone.sent<request::MakeTurret>(), testing::Not(testing::Contains(FieldsAre(60, 2, 6, false))));
}

TEST_F(Cards, AutoPlayBuildsFirstThenQueuesAndNeverPlaysACardTwice) {
  start(opening(1, {swordsman, watchtower, archer, goblin, hunter}));
  // Five presses against four possible moves: the turret goes first, then three warriors fill the
  // queue, and the last press finds no room for card 5.
  for (int press = 0; press < 5; ++press) phone.tap("auto_on.png");

  const auto turrets = phone.sent<request::MakeTurret>();
  // Which spot or road the button picks is left open; only the card, the order and the auto flag
  // are fixed.
  ASSERT_THAT(turrets, ElementsAre(FieldsAre(20, testing::_, 2, true)));
  EXPECT_FALSE(field().spot(turrets[0].position_id).is_free());
  const auto by_auto = [](int card_id) { return FieldsAre(card_id, testing::AnyOf(1, 2), true); };
  EXPECT_THAT(phone.sent<request::MakeWarrior>(), ElementsAre(by_auto(10), by_auto(30), by_auto(40)));

  // Refused, card 2 is back in the hand, but the button does not offer again what it has already
  // played itself. Card 5 is still kept back by the full queue.
  phone.feed(reply::DoTouchCreateTurret{{false, 2, {.player_id = 1}}});
  phone.tap("auto_on.png");
  EXPECT_THAT(phone.sent<request::MakeTurret>(), SizeIs(1));
  EXPECT_THAT(hand(), ElementsAre(2, 5));
}

TEST_F(Cards, TheAutoButtonGivesUpOnlyWhenNoCardCanComeBackToTheHand) {
  start(opening(1, {watchtower}));
  play(1, centre_of(field().spot(2)));
  // The only card is out on its spot awaiting an answer. The press sends nothing, yet the button
  // must stay alive, because a refusal can bring the card back, as the next lines show.
  phone.tap("auto_on.png");
  phone.feed(reply::DoTouchCreateTurret{{false, 1, {.player_id = 1}}});
  // A card refused after a play by hand is still open to the button, so this press sends it with
  // the auto flag set.
  phone.tap("auto_on.png");
  EXPECT_THAT(phone.sent<request::MakeTurret>(),
              ElementsAre(FieldsAre(10, 2, 1, false), FieldsAre(10, testing::_, 1, true)));

  phone.feed(reply::DoTouchCreateTurret{{false, 1, {.player_id = 1}}});
  // Now the button has played the card itself and been refused, so nothing is left for it. After
  // this press it no longer reacts to a finger, which the missing pressed picture shows.
  phone.tap("auto_on.png");
  phone.finger(Phase::began, centre_of(*phone.find("auto_on.png")));
  EXPECT_FALSE(phone.sees("auto_on_pressed.png"));
  phone.finger(Phase::ended, centre_of(*phone.find("auto_on.png")));
}

TEST_F(Cards, AMissingPictureCostsACardOrItsBadgeButNotTheBattle) {
  auto message = opening();
  message.cards[0].file = "unheard_of";
  message.cards[2].level = 99;
  message.magic.at(1).parameter_name = "luck";
  start(message);
  // The reports are compared in order, so an extra one fails the test as well. Card 1 is dropped
  // and card 5 moves up in its stead, while card 3 loses only its level badge and can still be
  // played.
  EXPECT_THAT(phone.take_errors(), ElementsAre("Battle.card._Create", "Battle:load_sprites",
                                               "editor.card_level_image", "Battle:load_magic_sprites"));
  EXPECT_THAT(hand(), ElementsAre(2, 3, 4, 5));
  play(3, upper);
  EXPECT_THAT(phone.sent<request::MakeWarrior>(), ElementsAre(FieldsAre(30, 1, false)));
  EXPECT_THAT(hand(), ElementsAre(2, 4, 5, 6));
}

TEST_F(Cards, ACardHeldAtAnEdgeScrollsTheFieldButNotAtTheEdgeItCameFrom) {
  start();
  const Node& scroll = *field().scroll;
  // Five pixels from the right edge the field scrolls on until it stops exactly at -W.
  hold(card(1), {W - 5, H / 3});
  world.run(1500);
  EXPECT_EQ(scroll.x(), -W);
  phone.finger(Phase::cancelled, {});

  // The hand lies at this edge, so a card just taken up does not scroll here. Only after the
  // finger has been away from the edge and come back does it count: 200 ms then move the field by
  // 0.3 W, from -W to -0.7 W, and leaving the edge stops it at once.
  hold(card(1), {20, H / 3});
  world.run(500);
  EXPECT_EQ(scroll.x(), -W);
  phone.finger(Phase::moved, upper);
  phone.finger(Phase::moved, {20, H / 3});
  world.run(200);
  phone.finger(Phase::moved, upper);
  world.run(500);
  EXPECT_NEAR(scroll.x(), -0.7 * W, 1);
}

TEST_F(Cards, ASwipeMovesTheFieldWithItsBackdropsAndCoastsWithinTheEnds) {
  start();
  const Node& scroll = *field().scroll;
  // The field already stands at its left end, so a drag to the right moves nothing.
  phone.drag(upper, upper + Point{200, 0});
  EXPECT_EQ(scroll.x(), 0);

  phone.drag(upper, upper - Point{300, 0}, 200);
  const double let_go_at = scroll.x();
  world.run(2000);
  EXPECT_LT(scroll.x(), let_go_at - 50);
  // The backdrops follow more slowly for depth: with the field at -300 they stand at -20 and -120.
  EXPECT_DOUBLE_EQ(field().child(1).x(), scroll.x() / 15);
  EXPECT_DOUBLE_EQ(field().child(2).x(), scroll.x() * 0.4);

  // Coasting slows down towards the end of the field: it comes within a twentieth of W of it
  // without passing it.
  phone.drag({0.9 * W, upper.y}, {0.2 * W, upper.y}, 800);
  world.run(2000);
  EXPECT_GT(scroll.x(), -W);
  EXPECT_LT(scroll.x(), -0.95 * W);
}

// The player who aims from the panel keeps his castle in view: the field moves only for a finger that went
// down on it.
TEST_F(Cards, TheBottomPanelHoldsTheTouchesThatBeginOnIt) {
  start();
  play(1, upper);
  const battle::BottomMenu& menu = *duel().bottom_menu;
  const Rect panel = menu.panel();
  const std::pair<const char*, Point> starts[] = {
      {"a waiting warrior", centre_of(*menu.queue_places[0])},
      {"an empty place", centre_of(*menu.queue_places[2])},
      {"an empty magic place", centre_of(*menu.magic_places[1])},
      {"the rim", {panel.left() + 0.01 * panel.width, panel.centre().y}},
      {"the middle", {panel.centre().x, panel.bottom() - 2}},
  };
  const Node& scroll = *field().scroll;
  for (const auto& [where, from] : starts) {
    // Compared with its own start, and only after a second of running, so that a coast set off by
    // the swipe would show too.
    const double before = scroll.x();
    phone.drag(from, from - Point{300, 0}, 200);
    world.run(1000);
    EXPECT_EQ(scroll.x(), before) << where;
  }
  // The same swipe from five pixels above the panel does move the field, which proves that the
  // stillness before was due to the panel.
  const Point above{panel.centre().x, panel.top() - 5};
  phone.drag(above, above - Point{300, 0}, 200);
  EXPECT_LT(scroll.x(), -100) << "the field just above it";
}

TEST_F(Cards, SingleMagicIsCastOnlyOnALivingUnitOfItsSide) {
  start();
  // Standing units keep the finger's target under it for the whole test. The record is taken by
  // value, so the caller's is untouched, and the comma returns the changed copy.
  const auto still = [](protocol::UnitRecord record) { return record.speed = 0, record; };
  const auto& own = add_warrior(still(unit(swordsman, 1000, 1, 100)));
  const auto& enemy = add_warrior(still(unit(goblin, 2000, 1, 300)));
  const auto& corpse = add_warrior(still(unit(goblin, 2001, 1, 500)));
  // Health 0 turns the second goblin into a corpse that is still there to be aimed at.
  phone.feed(reply::GetDamage{{{2001, 0}}});
  const Point home = magic(1).position();

  for (const auto* wrong : {&own, &corpse}) {
    phone.drag(home, centre_of(wrong->sprite()));
    EXPECT_EQ(magic(1).position(), home);
  }
  // Held over nobody, the card marks the units it may be cast on; over one of them the mark turns
  // red.
  hold(magic(1), {W / 2, 10});
  EXPECT_TRUE(enemy.aura().showing() && !own.aura().showing());
  phone.finger(Phase::moved, centre_of(enemy.sprite()));
  EXPECT_EQ(enemy.aura().color(), Color::red);
  phone.finger(Phase::ended, centre_of(enemy.sprite()));

  // Exactly one request, so the two drops on the wrong units sent nothing.
  EXPECT_THAT(phone.sent<request::MakeMagic>(), ElementsAre(FieldsAre(fireball, 2000)));
  EXPECT_FALSE(enemy.aura().showing());
  world.run(400);
  EXPECT_FALSE(phone.sees("magic/fireball.png"));
}

TEST_F(Cards, MagicCardsKeepTheirOwnPitchFromTheFirstPlace) {
  start();
  const battle::BottomMenu& menu = *duel().bottom_menu;
  const Rect first = menu.magic_places[0]->screen_bounds();
  for (const int place : {1, 3, 4}) {
    SCOPED_TRACE(place);
    const Rect card = magic(place).screen_bounds();
    // Cards are spaced by their width plus 2, empty places by theirs plus 3. The two rows share
    // only their left start and drift apart: were the widths equal, the fourth card would lie 3 to
    // the left of the fourth place.
    EXPECT_NEAR(card.left(), first.left() + (card.width + 2) * (place - 1), 1e-9);
    EXPECT_NEAR(card.bottom(), H, 1e-9);
  }
  EXPECT_TRUE(menu.magic_places[1]->showing()) << "place 2 has no card";
  EXPECT_NEAR(menu.magic_places[3]->screen_bounds().left(), first.left() + 3 * (first.width + 3), 1e-9);
}

TEST_F(Cards, MassMagicLightsRedWhatItHarmsGreenWhatItHelpsAndWhiteOtherwise) {
  auto message = opening();
  const protocol::BattleMagic frost_card = message.magic.at(3);
  const struct {
    // The sign of index_of_damage decides the glow: below zero harms, above zero helps, zero is
    // neither. Place 2, empty by default, receives a card here.
    int place, index_of_damage;
    Color glow;
  } cards[] = {{3, -1, Color::red}, {2, 1, Color{0, 255, 0}}, {4, 0, Color::white}};
  for (const auto& [place, index_of_damage, glow] : cards) {
    message.magic[place] = frost_card;
    message.magic[place].index_of_damage = index_of_damage;
  }
  start(message);
  const auto& enemy = add_warrior(unit(goblin, 2000, 2, 600));
  for (const auto& [place, index_of_damage, glow] : cards) {
    SCOPED_TRACE(index_of_damage);
    hold(magic(place), upper);
    EXPECT_TRUE(enemy.aura().showing());
    EXPECT_EQ(enemy.aura().color(), glow);
    // Each card is put back before the next, so no aura is left over to satisfy the next check.
    phone.finger(Phase::cancelled, upper);
    EXPECT_FALSE(enemy.aura().showing());
  }
}

TEST_F(Cards, MassMagicNeedsSomeoneToActOnAndTheAnswerChangesThem) {
  start();
  const Point home = magic(3).position();
  const auto& own = add_warrior(unit(swordsman, 1000, 1));
  // With only the player's own warrior on the field the spell has nobody to act on, so the drop
  // must send nothing; the empty list further down covers it.
  phone.drag(home, upper);
  const auto& enemy = add_warrior(unit(goblin, 2000, 2, 600));
  // At 0.76 H the card still lights its targets but is too low to be cast; at 0.75 H a release
  // casts it. A mass spell is sent without a target.
  hold(magic(3), {W / 2, 0.76 * H});
  EXPECT_TRUE(enemy.aura().showing() && !own.aura().showing());
  phone.finger(Phase::ended, {W / 2, 0.76 * H});
  EXPECT_FALSE(enemy.aura().showing());
  EXPECT_THAT(phone.sent<request::MakeMagic>(), IsEmpty());

  phone.drag(home, {W / 2, 0.75 * H});
  EXPECT_THAT(phone.sent<request::MakeMagic>(), ElementsAre(FieldsAre(frost, std::nullopt)));
  const int speed = enemy.speed;
  // Unit 2999 does not exist and must be passed over without harm to the change for 2000.
  phone.feed(reply::MakeMagicRequest{
      .id = frost, .parameter = "speed", .index_of_damage = -1, .units = {{2000, -12}, {2999, -12}}});
  EXPECT_EQ(enemy.speed, speed - 12);
  EXPECT_THAT(phone.user().used_magic, ElementsAre(frost));
  EXPECT_EQ(heard("shot_magic_3.mp3"), 2);
  EXPECT_TRUE(phone.sees("magic_effects/speed-.png"));
  world.run(2100);
  EXPECT_FALSE(phone.sees("magic_effects/speed-.png"));

  // The same reply can act on turrets: target_type chooses where the id is looked up, and the
  // change is added, here 70 to the radius.
  const auto& turret = add_turret(unit(watchtower, 100, 1));
  const int radius = turret.radius;
  phone.feed(reply::MakeMagicRequest{.id = far_sight,
                                     .parameter = "radius",
                                     .target_type = protocol::UnitType::turret,
                                     .units = {{100, 70}}});
  EXPECT_EQ(turret.radius, radius + 70);
}

}  // namespace
}  // namespace quorin::test
