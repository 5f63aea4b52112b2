/*
 * Plays the tutorial's script between the greeting and the result page and checks the cards,
 * lights, units, castles, pay and server requests on the way. Typically the pupil walks to a step,
 * then the test touches the phone or runs the world itself and compares. Tests that need unusual
 * units or an unusual set-up play the server: `start_with` feeds the set-up, and the unit records
 * are fed at the steps that wait for them. A test that does a step's work by hand must also set
 * `pupil.step`, or the pupil would repeat or miss an action.
 */
#include <set>

#include "screens/battle/scene/result_panel.h"
#include "screens/tutorial/lesson.h"
#include "server/battle/tutorial.h"
#include "ui/tour_overlay.h"

namespace quorin::test {
namespace {

namespace request = protocol::request;
using State = battle::Card::State;
using engine::Phase;
using testing::DoubleNear;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

class TutorialScript : public Lesson {
 protected:
  using Record = protocol::UnitRecord;

  // Up to the march, with the server's units as `change` leaves them.
  void field_units(int side, const std::function<void(Record& turret, Record& own, Record& enemy)>& change) {
    auto turret = server::battle::tutorial_turret({turret_card, 1, turret_card});
    auto [own, enemy] = server::battle::tutorial_warriors({swordsman_card, pupil.road});
    turret.unit.player_id = own.unit.player_id = side;
    // Side 1 gives 2, and side 2 gives 1.
    enemy.unit.player_id = 3 - side;
    change(turret.unit, own.unit, enemy.unit);

    start_with([side](auto& set_up) { set_up.player_id = side; });
    pupil.go_to(Step::turret_card);
    phone.feed(turret);
    // The turret came straight from the server's side, without the pupil's drag and its popup, so
    // his step is moved past both by hand.
    pupil.step = Step::turret_building;
    pupil.go_to(Step::warriors_arming);
    // Both warriors must be fed before the next call, which waits for the texts that announce
    // them.
    phone.feed(enemy);
    phone.feed(own);
    pupil.go_to(Step::march);
  }

  State state(int card) const { return scene().user_deck->card(card).state(); }
  bool counted(const char* label, const std::string& figure) const {
    // `find_all` lets a label that is not there yet count as false. The figure is the second child
    // of the label's parent.
    const auto lines = phone.find_all(phone.text("battle", label) + " ");
    return !lines.empty() && static_cast<Text&>(lines[0]->parent()->child(1)).text() == figure;
  }
};

TEST_F(TutorialScript, OnlyTheCardThatAStepOffersIsPlayedAndOnlyWhereItBelongs) {
  pupil.press_play();
  pupil.go_to(Step::hand);
  // The card answers from the frame after the step that offers it.
  phone.answer_then_touch({pupil.card(turret_card), pupil.spot(1)});
  EXPECT_EQ(state(turret_card), State::at_home);
  EXPECT_FALSE(pupil.is_told("build_turret"));
  // The touch above has already answered the popup of the hand, so the pupil must not answer it
  // again.
  pupil.step = Step::turret_card;
  // First the wrong card on a right place, then the right card on a wrong place; both have to go
  // home.
  phone.drag(pupil.card(swordsman_card), pupil.on_road());
  phone.drag(pupil.card(turret_card), {0.5 * W, 0.1 * H});
  EXPECT_EQ(state(swordsman_card), State::at_home);
  EXPECT_EQ(state(turret_card), State::at_home);

  pupil.go_to(Step::turret_dropped);
  EXPECT_THAT(phone.sent<request::CreateTurret>(), IsEmpty()) << "not before the popup is answered";
  pupil.go_to(Step::warrior_card);
  EXPECT_EQ(units().turret->record().road_index, 1);
  EXPECT_FALSE(scene().field->spot(1).is_free());
  EXPECT_FALSE(phone.sees("tower_build_ready.png"));

  // The finger stops on the line at a fifth of the width and not past it. Coming from the hand no
  // road has lit up, so the card is not played.
  phone.drag(pupil.card(swordsman_card), {W / 5, 0.7 * H});
  EXPECT_EQ(state(swordsman_card), State::at_home);
  // The other road than the pupil's usual one, to show that the warrior walks where his card was
  // dropped.
  pupil.road = 1;
  pupil.go_to(Step::warriors_arming);
  EXPECT_EQ(scene().cards_stack->waiting(), 1);
  pupil.go_to(Step::warriors_ready);
  EXPECT_EQ(scene().cards_stack->waiting(), 0);
  EXPECT_EQ(units().own->record().road_index, 1);

  // This answers the first of the step's two popups; the second is still open while the world
  // runs.
  phone.answer();
  world.run(1000);
  EXPECT_EQ(units().own->road_index(), 1) << "he waits for the second popup";
}

// The own health, the same light moved to the enemy's side, then two cards wide and five tall over the hand.
TEST_F(TutorialScript, LightsBothHealthsAndThenTheHand) {
  const auto lit = [&] { return edges(phone.find_kind<ui::TourOverlay>().spotlight()); };
  pupil.press_play();
  pupil.go_to(Step::own_health);
  const Rect own = scene().header_of(1).area();
  EXPECT_THAT(lit(), Pointwise(DoubleNear(1e-6), edges(own)));
  pupil.go_to(Step::enemy_health);
  // The light keeps its size and height and ends at the right edge of the screen: its centre lies
  // half its width from there.
  EXPECT_THAT(lit(), Pointwise(DoubleNear(1e-6),
                               edges(Rect::around({W - own.width / 2, own.centre().y}, own.size()))));
  pupil.go_to(Step::hand);
  const auto hand = scene().user_deck->hand();
  const Rect card = hand.at(0)->screen_bounds();
  // The centre is half a card from the left edge, so with cards 100 wide the light runs from -50
  // to 150, partly off the screen.
  const Point centre{card.width / 2, hand.at(2)->screen_bounds().top()};
  EXPECT_THAT(lit(),
              Pointwise(DoubleNear(1e-6), edges(Rect::around(centre, {2 * card.width, 5 * card.height}))));
}

TEST_F(TutorialScript, ACardAtTheEdgeNudgesTheFieldWithEachMove) {
  pupil.press_play();
  pupil.go_to(Step::turret_card);
  phone.finger(Phase::began, pupil.card(turret_card));
  // Ten moves shift the field by 50, so 5 each. The half second that follows adds nothing, because
  // a finger that rests does not nudge.
  for (int move = 0; move < 10; ++move) phone.finger(Phase::moved, {W - 1, 0.3 * H + move});
  world.run(500);
  EXPECT_EQ(scene().field->scroll->x(), -50);
}

TEST_F(TutorialScript, AWarriorCardsRoadLightChangesOnlyOnceTheFingerIsPastALine) {
  pupil.press_play();
  pupil.go_to(Step::warrior_card);
  const battle::Battlefield& field = *scene().field;
  const double line = W / 5;
  const Point upper_road = field.road_point(1, W / 2);
  const Point lower_road = field.road_point(2, W / 2);
  // Makes sure that 0.3 of the height, used below, lies above both roads.
  ASSERT_GT(upper_road.y, H / 2);
  // The order matters, since each move starts from the light that the one before it left. On the
  // line itself the light stays as it was: road 2 remains possible there when coming from the
  // right, one pixel further left puts it out, and back on the line it stays out.
  const struct {
    Point finger;
    int lit;  // 0 neither road.
  } moves[] = {{{W / 2, 0.3 * H}, 1},
               {{line, lower_road.y}, 2},
               {{line - 1, lower_road.y}, 0},
               {{line, 0.3 * H}, 0},
               {upper_road, 1},
               {lower_road, 2},
               {Point{upper_road.x, (upper_road.y + lower_road.y) / 2 + 1}, 2}};
  phone.finger(Phase::began, pupil.card(swordsman_card));
  for (const auto& [finger, lit] : moves) {
    SCOPED_TRACE(testing::Message() << finger.x << ", " << finger.y);
    phone.finger(Phase::moved, finger);
    EXPECT_EQ(field.road(1).lit(), lit == 1);
    EXPECT_EQ(field.road(2).lit(), lit == 2);
  }
  phone.finger(Phase::cancelled, {W / 2, 0.7 * H});
  EXPECT_FALSE(field.road(1).lit() || field.road(2).lit()) << "nothing stays lit over a card gone home";
  EXPECT_EQ(state(swordsman_card), State::at_home);
}

TEST_F(TutorialScript, OnTheSecondSideTheBuildingSiteHasTheOpponentsColour) {
  start_with([](auto& set_up) { set_up.player_id = 2; });
  pupil.go_to(Step::turret_card);
  // The reply has to name the second side as well, to agree with the set-up fed above.
  auto turret = server::battle::tutorial_turret({turret_card, 1, turret_card});
  turret.unit.player_id = 2;
  phone.feed(turret);
  const battle::HpLine* bar = nullptr;
  // The site stands among the children of the spot's layer, and its bar is its second child. The
  // assertion below stops the test when either is not found.
  for (const auto& unit : scene().field->spot_layer(1).children())
    if (dynamic_cast<const battle::Building_Turret*>(unit.get()))
      bar = dynamic_cast<const battle::HpLine*>(&static_cast<const Group&>(*unit).child(1));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->fill_color(), (Color{0, 180, 244}));
}

TEST_F(TutorialScript, ItsQueueCardsTradePlacesAndItsMagicCardsLieOnTheirPlaces) {
  // A copy of the first magic card on place 3 leaves a gap at 2, so a card that merely took the
  // next free place would be caught.
  start_with([](auto& set_up) { set_up.magic[3] = set_up.magic.at(1); });
  const battle::BottomMenu& menu = *scene().bottom_menu;
  for (const int place : {1, 3}) {
    const Rect card = scene().magic_stack->places().at(place)->screen_bounds();
    // The stack counts its places from 1 and the menu from 0: the card on place 3 belongs to
    // `magic_places` 2.
    EXPECT_EQ(card.at(Anchor::bottom_left),
              menu.magic_places.at(place - 1)->screen_bounds().at(Anchor::bottom_left));
  }

  std::vector<Rect> laid_out;
  // The rectangles are copied before any card is queued, as the places themselves move later.
  for (const auto& place : menu.queue_places) laid_out.push_back(place->screen_bounds());
  battle::CardsStack& queue = *scene().cards_stack;
  queue.add_card(scene().user_deck->card(swordsman_card), 2000);
  queue.add_card(scene().user_deck->card(turret_card), 2000);
  // Removing the card in front brings the second place to the left and sends the emptied one
  // behind it. The third place stays where it was.
  queue.remove_card(scene().user_deck->card(swordsman_card).record.number_card);
  EXPECT_NEAR(menu.queue_places[1]->screen_bounds().left(), laid_out[0].left(), 1e-9);
  EXPECT_NEAR(menu.queue_places[0]->screen_bounds().left(), laid_out[1].left(), 1e-9);
  EXPECT_NEAR(menu.queue_places[2]->screen_bounds().left(), laid_out[2].left(), 1e-9);
}

TEST_F(TutorialScript, ARefusedTurretIsOfferedAgain) {
  start_with([](auto&) {});
  pupil.go_to(Step::turret_building);
  // The card was dropped on spot 1, and the reply names 99, which the field cannot use.
  phone.feed(server::battle::tutorial_turret({turret_card, 99, turret_card}));

  // The pupil goes back to the card and drags it a second time; the second request shows that the
  // card was really offered again.
  pupil.step = Step::turret_card;
  pupil.go_to(Step::turret_building);
  EXPECT_THAT(phone.sent<request::CreateTurret>(), SizeIs(2));
}

TEST_F(TutorialScript, TheFightPausesAtHalfHealthUntilTheMagicIsCastOnTheEnemy) {
  field_units(1, [](Record& turret, Record&, Record& enemy) {
    // Without a range the turret does no harm, so the enemy's health falls by the warrior's blows
    // alone.
    turret.radius = 0;
    enemy.health = enemy.start_health = 101;  // 50.495 % after ten exchanges.
  });
  pupil.go_to(Step::fight);
  // Ten exchanges take 50 of the 101 and leave 51, still over a half although `live_procent` reads
  // 50. The pause must therefore wait for one more exchange, which falls between 8.8 and 9.3
  // seconds.
  world.run(8800);
  EXPECT_FALSE(pupil.is_told("use_magic"));
  world.run(500);
  EXPECT_TRUE(pupil.is_told("use_magic"));

  pupil.go_to(Step::magic_card);
  // Dropped away from the enemy, the magic must do nothing. The unchanged health three seconds
  // later also shows that the fight still pauses.
  phone.drag(scene().magic_stack->places().at(1)->screen_bounds().centre(), {0.2 * W, 0.2 * H});
  world.run(3000);
  EXPECT_EQ(units().enemy->live_procent(), 50);

  pupil.go_to(Step::magic_cast);
  // The blow takes its time: the enemy is alive 1.8 seconds after the magic and dead by 2.1.
  world.run(1800);
  EXPECT_FALSE(units().enemy->dead());
  world.run(300);
  EXPECT_TRUE(units().enemy->dead());
  EXPECT_THAT(phone.sent<request::MakeMagic>(), IsEmpty());
}

TEST_F(TutorialScript, NeitherWarriorDiesBeforeHisTimeAndTheTurretRestsForTheMagic) {
  field_units(1, [](Record& turret, Record& own, Record& enemy) {
    // A turret that reaches everywhere and warriors with almost no health would end the duel at
    // once if the script did not hold them alive.
    turret.radius = 2000;
    own.health = own.start_health = 1;
    enemy.health = enemy.start_health = 3;
  });
  world.run(3000);
  EXPECT_LT(units().enemy->live_procent(), 50) << "the turret has him in range";
  pupil.go_to(Step::magic_card);
  // Any shot or blow during the pause would be heard, so an unchanged count of sounds means that
  // turret and warriors rest.
  const auto sounds = phone.host.audio.played.size();
  world.run(3000);
  EXPECT_THAT(phone.host.audio.played, SizeIs(sounds));
  EXPECT_FALSE(units().enemy->dead());

  pupil.go_to(Step::duel_won);
  EXPECT_FALSE(units().own->dead());
}

TEST_F(TutorialScript, AnArcherOfTheSecondSideBringsDownTheFirstSidesCastle) {
  field_units(2, [](Record& turret, Record& own, Record&) {
    // With the turret's shots the warrior strikes from a distance.
    own.shot_file_name = turret.shot_file_name;
    own.shot_count = turret.shot_count;
  });
  pupil.go_to(Step::slide);
  // Side 1 is the enemy here, and the first loss on its castle's bar is the moment the way is
  // measured.
  ASSERT_TRUE(world.run_until([this] { return scene().header_of(1).fill() < 0.99; }, 60'000));
  const int way_left = units().own->road().length() - units().own->road_index();
  // He walks in steps of his speed and halts at the last one that leaves at least 50 points of
  // road. At a speed of 3 that is 50, 51 or 52.
  EXPECT_GE(way_left, 50);
  EXPECT_LT(way_left, 50 + units().own->record().speed);

  world.run(5800);
  EXPECT_NEAR(scene().header_of(1).fill(), 0, 0.001) << "six blows of 25";
  EXPECT_NEAR(scene().header_of(2).fill(), 1, 0.001);
  EXPECT_FALSE(pupil.is_told("crushed_enemy"));
  world.run(500);
  EXPECT_TRUE(pupil.is_told("crushed_enemy"));
}

TEST_F(TutorialScript, TheEnemyCastleIsAnnouncedOnceAndOnlyWhenThePlayerWasSentToFindIt) {
  const Point left{0.12 * W, 0.7 * H};
  const Point right{0.98 * W, 0.7 * H};
  const auto look_there_and_back = [&] {
    // The drag covers 0.86 of the width, enough to bring the far end into view.
    phone.drag(right, left);
    EXPECT_LT(scene().field->scroll->x(), -0.7 * W);
    EXPECT_FALSE(pupil.is_told("this_enemy_castle"));
    phone.drag(left, right);
    world.run(500);
  };
  pupil.press_play();
  pupil.go_to(Step::march);
  // The castle comes into view before the player is sent there, and nothing may be said.
  look_there_and_back();
  pupil.go_to(Step::siege);
  // The pupil's own slide has left the field at its far end, so it is pulled back before the
  // second look.
  phone.drag(left, right);
  look_there_and_back();
}

// Its panel is the duel's.
TEST_F(TutorialScript, AFingerThatGoesDownOnTheBottomPanelLeavesTheFieldWhereItIs) {
  pupil.press_play();
  pupil.go_to(Step::march);
  const Node& scroll = *scene().field->scroll;
  const Point empty_place = scene().bottom_menu->magic_places.back()->screen_bounds().centre();
  // A drag as long as the one below, which does move the field, but begun on the panel.
  phone.drag(empty_place, empty_place - Point{0.5 * W, 0}, 200);
  world.run(1000);
  EXPECT_EQ(scroll.x(), 0);
  phone.drag(empty_place - Point{0, 0.2 * H}, empty_place - Point{0.5 * W, 0.2 * H}, 200);
  EXPECT_LT(scroll.x(), -0.2 * W) << "the field above it";
}

TEST_F(TutorialScript, TheFirstVictoryPaysWhatTheServerPaysAndAReplayNothing) {
  const int silver = phone.user().header.silver;
  pupil.press_play();
  pupil.go_to(Step::victory);
  // The battle is won at exactly 67 seconds, so that the page has to show one minute and 07.
  ASSERT_TRUE(world.run_until([this] { return scene().clock->seconds_fought() == 67; }, 60'000));
  pupil.go_to(Step::result);
  EXPECT_FALSE(counted("silver_txt", "0")) << "the bar comes first";
  world.run(2500);
  EXPECT_TRUE(counted("silver_txt", "100"));
  EXPECT_TRUE(counted("enemy_losses_txt", "1"));
  EXPECT_TRUE(counted("time_txt", "07"));
  EXPECT_EQ(phone.user().header.silver, silver + 100);
  pupil.press_continue();
  // The first victory is complete with these two; the replay below must leave the count at 2.
  EXPECT_THAT(phone.sent<request::TutorialEnd>(), SizeIs(2));

  start_from_the_map();
  pupil.go_to(Step::result);
  // A touch anywhere on the page skips the counting, so the final figures are there at once.
  phone.tap(Point{10, 10});
  EXPECT_TRUE(counted("silver_txt", "0"));
  EXPECT_TRUE(counted("enemy_losses_txt", "1")) << "a tap skips the counting";
  pupil.press_continue();
  EXPECT_TRUE(on_hub());
  EXPECT_THAT(phone.sent<request::TutorialEnd>(), SizeIs(2));

  const auto expect_progress = [&] {
    EXPECT_EQ(phone.user().header.silver, silver + 100);
    EXPECT_EQ(phone.user().header.company_level, 2);
    EXPECT_NE(phone.user().tutorial_battle_flag, 1);
  };
  expect_progress();
  // The same checks hold after a restart and a new log-in, so the progress does not live in the
  // running game alone.
  phone.restart();
  phone.log_in_as_newcomer();
  expect_progress();
}

TEST_F(TutorialScript, TheSecondsHaveALeadingZeroOnlyBelowTenAndASkipShowsTheWholeTime) {
  // A minute is split off: 67 is 1 and 7, and 105 is 1 and 45.
  const struct {
    int fought;
    bool padded;
    const char* seconds;
  } cases[] = {{60, true, "00"}, {67, true, "07"}, {105, false, "45"}};
  const auto win_at = [&](int fought) {
    pupil.go_to(Step::victory);
    ASSERT_TRUE(world.run_until([&] { return scene().clock->seconds_fought() == fought; }, 60'000));
    pupil.go_to(Step::result);
  };

  pupil.press_play();
  for (const auto& [fought, padded, seconds] : cases) {
    SCOPED_TRACE(fought);
    win_at(fought);
    const std::string label = phone.text("battle", "time_txt") + " ";
    // Gathers each text that the seconds take while they count up, not just the last one.
    std::set<std::string> shown;
    for (int frame = 0; frame < 200; ++frame, world.frame())
      if (phone.sees(label))
        shown.insert(static_cast<const Text&>(phone.find(label)->parent()->child(1)).text());
    EXPECT_TRUE(shown.contains(seconds));
    // Reading "07" as a number and writing it again gives "7", so a difference means a leading
    // zero. In the case of 45 even the figures below ten on the way up must have none.
    for (const std::string& text : shown) EXPECT_EQ(text != std::to_string(std::stoi(text)), padded) << text;
    EXPECT_TRUE(phone.sees("01") && phone.sees(":"));
    pupil.press_continue();
    start_from_the_map();
  }

  win_at(83);
  phone.tap(Point{10, 10});
  // After a tap the minutes, the colon and the seconds are a single text, while the counting shows
  // them apart.
  EXPECT_TRUE(counted("time_txt", "01:23"));
}

TEST_F(TutorialScript, ABarThatWouldBeFullPassesALevelAndFillsAgain) {
  pupil.press_play();
  pupil.go_to(Step::victory);
  // Set just before the result page is built, so that any experience won takes the bar past its
  // end.
  phone.user().header.current_exp = phone.user().header.max_exp;
  pupil.go_to(Step::result);
  const auto& page =
      dynamic_cast<const battle::ResultPanel&>(*phone.find("bg_small.png")->parent()->parent());
  // A millisecond at a time, much finer than a frame, so that the 5 ms of the emptying show.
  std::vector<bool> full;
  std::vector<double> fills;
  for (Millis millisecond = 0; millisecond < 3000; ++millisecond) {
    world.clock.skip(1);
    phone.runtime().update();
    fills.push_back(page.bar_fill());
    // Only changes are kept, so a bar that stays full for many milliseconds counts once.
    if (full.empty() || full.back() != (page.bar_fill() > 0.999)) full.push_back(page.bar_fill() > 0.999);
  }
  EXPECT_EQ(full, (std::vector{false, true, false, true}));
  // It empties in 5 ms once it is full, and fills again from there.
  const auto first_full = std::ranges::find_if(fills, [](double fill) { return fill > 0.999; });
  ASSERT_NE(first_full, fills.end());
  const auto emptied =
      std::ranges::find_if(first_full, fills.end(), [](double fill) { return fill < 0.001; });
  ASSERT_NE(emptied, fills.end());
  // One sample is one millisecond, so the distance between the two is the time of the emptying.
  EXPECT_EQ(emptied - first_full, 5);
  EXPECT_GT(*(emptied - 1), 0.1) << "not before";
}

}  // namespace
}  // namespace quorin::test
