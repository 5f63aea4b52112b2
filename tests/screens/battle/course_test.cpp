// The course of a duel: the wait, the clock, the verdict and the result page.
#include "app/session.h"
#include "core/sounds.h"
#include "screens/battle/result_page.h"
#include "screens/battle/scripted_duel.h"

namespace quorin::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Takes a duel through its stages by feeding the server's messages in turn: the opening ends the
// wait, EndOfBattle brings the verdict, and the victory message brings the result page, which the
// continue button leaves. Tests that fight several duels in a loop have to go through that last
// step, so that the next one starts from the menu.
class Course : public ScriptedDuel {
 protected:
  using ScriptedDuel::ScriptedDuel;

  // Climbs from a picture known to lie on the page, two parents up, to the panel itself. Call it
  // only while the page is open: the found node is dereferenced unchecked, and the cast throws if
  // the nesting changes.
  const battle::ResultPanel& page() const {
    return dynamic_cast<const battle::ResultPanel&>(*phone.find("back_line.png")->parent()->parent());
  }
  bool searching() const { return phone.sees(phone.text("battle", "searching_for_player")); }
};

TEST_F(Course, TheWaitOutlastsStrayMessagesAndEndsWithTheOpponent) {
  // Nobody has asked for a battle yet, so neither an opening nor a result may bring anything up.
  phone.feed(opening());
  phone.feed(victory());
  EXPECT_FALSE(phone.session().battles.battle() || phone.sees("win.png"));

  ask_for_battle(phone, 2, 4);
  EXPECT_THAT(phone.sent<request::MakeRequest>(),
              ElementsAre(FieldsAre(protocol::BattleType::campaign, 4, 0)));
  // A campaign battle shows the tips while it waits, but not the line about searching for a
  // player.
  EXPECT_FALSE(searching());
  phone.feed(reply::DoTouchCreateWarrior{unit(goblin, 2000, 1), now()});
  EXPECT_TRUE(phone.sees("tips_bg.png"));

  phone.feed(opening());
  EXPECT_FALSE(phone.sees("tips_bg.png") || phone.sees("loader_85.png"));
  EXPECT_EQ(phone.user().in_battle_id, 77);
  // The goblin born during the wait belonged to no battle and must not turn up in this one.
  EXPECT_THAT(duel().troops().men, IsEmpty());
}

TEST_F(Course, TheBattleComesUpUnderEveryPopupThatIsOpen) {
  ask_for_battle(phone, 1, 0);
  ui::Popups& popups = phone.session().kit.popups;
  popups.notice("error", "server_error");
  popups.notice("success", "deleted_friend");
  // The battle arrives beneath two open notices. Both must still take their answers, one after the
  // other, until none is left.
  phone.feed(opening());
  ASSERT_TRUE(phone.session().battles.battle());
  phone.answer();
  phone.answer();
  EXPECT_EQ(popups.open(), 0U);
}

TEST_F(Course, ASearchThatIsStillGoingOnIsNotAskedForAgain) {
  // The user record says that a search is under way, so the check only puts the waiting screen
  // back up and sends no second request.
  phone.user().in_battle_id = 77;
  phone.user().battle_status = 0;
  phone.session().battles.check_in_battle_flag();
  EXPECT_TRUE(searching());
  EXPECT_THAT(phone.sent<request::MakeRequest>(), IsEmpty());
}

TEST_F(Course, TheClockStartsLowerAfterAReEntryAndStopsAtZero) {
  auto message = opening();
  // 297 of the 300 seconds are gone. The clock first shows the full 05:00, then after one second
  // 300 - 297 - 1 = 2. Four more seconds would take it below zero, so it stops, and the time
  // fought stays at 300 and not 302.
  message.reconnect_time = 297;
  start(message);
  EXPECT_TRUE(phone.sees("05:00"));
  world.run(1000);
  EXPECT_TRUE(phone.sees("00:02"));
  world.run(4000);
  EXPECT_TRUE(phone.sees("00:00"));
  EXPECT_EQ(duel().clock->seconds_fought(), 300);
}

TEST_F(Course, TheVerdictClosesTheQuestionTakesTheHeldCardAndBlocksTheField) {
  start();
  // Cancelling the question once first shows that the battle goes on after it. The second question
  // is then opened while a card is held, so the verdict meets both at the same time.
  phone.press_back();
  phone.answer(ui::Answer::cancel);
  const Point home = card(1).position();
  phone.finger(Phase::began, home);
  phone.finger(Phase::moved, {W / 2, H / 4});
  phone.press_back();
  phone.feed(reply::EndOfBattle{true, 55});

  EXPECT_TRUE(phone.sees("victory.png"));
  EXPECT_FALSE(phone.reads(phone.text("popup", "really_surrender")) || phone.sees("flag.png"));
  EXPECT_EQ(card(1).position(), home);
  // The finger was still down when the verdict took the card. Lifting it now must not play the
  // card, nor may a new drag or the auto button.
  phone.finger(Phase::ended, {W / 2, H / 4});
  play(1, {W / 2, H / 4});
  phone.tap("auto_on.png");
  EXPECT_FALSE(phone.sees("bg_pop_up.png"));
  EXPECT_THAT(phone.sent<request::MakeWarrior>(), IsEmpty());
  EXPECT_THAT(phone.sent<request::MakeTurret>(), IsEmpty());
  EXPECT_THAT(phone.sent<request::Surrender>(), IsEmpty());
}

// Only a surrender gives up the back key before the result page; nothing else leaves the player without it.
TEST_F(Course, UntilTheResultPageTheBackKeyAsksToQuitUnlessThePlayerSurrendered) {
  for (const bool surrenders : {false, true}) {
    SCOPED_TRACE(surrenders ? "surrendered" : "beaten");
    start();
    if (surrenders) {
      phone.press_back();
      phone.answer();
    }
    // The second field names who surrendered, 0 for nobody. Only the player's own id there takes
    // the quit question away from the back key.
    phone.feed(reply::EndOfBattle{false, surrenders ? phone.user().header.user_id : 0});
    phone.press_back();
    EXPECT_EQ(phone.reads("Do you really want to quit the game?"), !surrenders);
    if (!surrenders) phone.answer(ui::Answer::no);

    phone.feed(victory());
    phone.press_back();
    EXPECT_FALSE(phone.sees("bg_pop_up.png"));
    phone.tap("continue_btn.png");
  }
}

// The link is sound, so no watchdog would ever come for a player left under the verdict.
TEST_F(Course, AResultThatNeverComesOrCannotBeReadStillEndsTheBattle) {
  // Only the number is spoilt: 1e12 is valid JSON but does not fit the field, so the failure comes
  // while the result is read. Should the text to replace ever be missing, replace throws, and the
  // test cannot pass by mistake on a readable result.
  auto unreadable = protocol::Message::of(victory()).text();
  const std::string length = "\"time_in_battle\":91";
  unreadable.replace(unreadable.find(length), length.size(), "\"time_in_battle\":1e12");
  const protocol::Header before = phone.user().header;

  enum Way { silent, unreadable_result, surrendered_to_silence };
  for (const Way way : {silent, unreadable_result, surrendered_to_silence}) {
    SCOPED_TRACE(way);
    start();
    if (way == surrendered_to_silence) {
      phone.press_back();
      phone.answer();
    } else {
      phone.feed(reply::EndOfBattle{true});
    }
    if (way == unreadable_result) {
      // An unreadable result ends the battle at once, without waiting for the time limit.
      phone.feed_json(unreadable);
      EXPECT_THAT(phone.take_errors(), ElementsAre("win_calculation"));
    } else {
      // The limit for a missing result lies between 9.5 and 10.1 seconds, after a verdict and
      // after a surrender alike.
      world.run(9500);
      EXPECT_TRUE(phone.session().battles.battle());
      world.run(600);
    }

    EXPECT_FALSE(phone.session().battles.battle() || phone.user().in_battle());
    EXPECT_TRUE(phone.reads(phone.text("popup", "server_error")));
    phone.answer();
    EXPECT_TRUE(phone.sees("main/play.png") && phone.session().hub.has_top_bar());
    EXPECT_FALSE(phone.sees("victory.png") || phone.sees("loader_85.png"));
    phone.press_back();
    EXPECT_TRUE(phone.reads("Do you really want to quit the game?"));
    phone.answer(ui::Answer::no);
    // A second duel, played to its end, proves that the broken one left nothing behind that would
    // block a new search.
    ask_for_battle(phone);
    EXPECT_TRUE(searching());
    phone.feed(opening());
    EXPECT_TRUE(phone.sees("flag.png"));
    phone.feed(reply::EndOfBattle{true});
    phone.feed(victory());
    phone.tap("continue_btn.png");
  }
  // Three rounds, each with one duel broken off and one won: only the won ones are counted.
  EXPECT_EQ(phone.user().header.win - before.win, 3);
}

TEST_F(Course, TheResultIsRecordedAndCountedAndLeavesNothingOfTheBattle) {
  const protocol::Header before = phone.user().header;
  auto message = opening();
  // 90 seconds before the re-entry and one after make the 91 that is added to the time in battle,
  // shown later as 01 and 31.
  message.reconnect_time = 90;
  start(message);
  // This birth would come two seconds after the battle has ended. Its sound must stay unheard,
  // although the clock runs well past that moment below.
  phone.feed(reply::DoTouchCreateWarrior{unit(goblin, 2000, 1), now() + 3000});
  world.run(1000);
  phone.feed(reply::EndOfBattle{true});
  phone.feed(victory());
  // The result comes twice on purpose; the win, the time and the rest may be counted only once.
  phone.feed(victory());

  const protocol::Header& after = phone.user().header;
  EXPECT_THAT(
      (std::tuple{after.level, after.current_exp, after.max_exp, after.silver, after.gold, after.rating}),
      FieldsAre(3, 150, 200, 935, 7, 1020));
  EXPECT_THAT((std::tuple{after.win - before.win, after.lost - before.lost,
                          after.time_in_battle - before.time_in_battle}),
              FieldsAre(1, 0, 91));
  EXPECT_EQ(phone.user().max_cards_in_deck, 9);
  EXPECT_FALSE(phone.user().in_battle() || phone.sees("auto_on.png"));
  EXPECT_FALSE(phone.reads(phone.text("battle", "exp_txt")));

  world.run(3000);
  for (const char* figure : {"135", "42", "14", "26", "31"}) EXPECT_TRUE(phone.sees(figure)) << figure;
  EXPECT_TRUE(phone.reads("01 :"));
  // 150 of 200 points fill three quarters of the bar.
  EXPECT_NEAR(page().bar_fill(), 0.75, 1e-9);
  EXPECT_EQ(heard("exp-finish_1.mp3"), 1);
  EXPECT_EQ(heard("enemy_born_2.mp3"), 0);
  phone.press_back();
  EXPECT_FALSE(phone.sees("bg_pop_up.png"));

  // Asking for the friend closes the page, after which the back key asks its question again.
  phone.tap("add_to_friends.png");
  ASSERT_THAT(phone.sent<request::AddToFriends>(), SizeIs(1));
  EXPECT_EQ(phone.sent<request::AddToFriends>()[0].friend_id, 55);
  EXPECT_FALSE(phone.sees("win.png"));
  phone.press_back();
  EXPECT_TRUE(phone.sees("bg_pop_up.png"));
}

TEST_F(Course, TheTimeIsWhatTheClockTookFromItsFiveMinutes) {
  const struct {
    int reconnect_time;
    Millis fought;
    // Time before the re-entry and after it is added: 59 + 1 gives 01 00 and 90 + 1 gives 01 31.
    // 290 + 12 would be 302, so the clock's end caps it at 05 00.
    const char *minutes, *seconds;
  } cases[] = {{0, 0, "00", "00"}, {59, 1000, "01", "00"}, {90, 1000, "01", "31"}, {290, 12'000, "05", "00"}};

  for (const auto& [reconnect_time, fought, minutes, seconds] : cases) {
    SCOPED_TRACE(testing::Message() << reconnect_time << " s before, " << fought << " ms after");
    auto message = opening();
    message.reconnect_time = reconnect_time;
    start(message);
    world.run(fought);
    phone.feed(reply::EndOfBattle{true});
    phone.feed(victory());
    world.run(3000);
    // The minutes with their colon are one text and the seconds another, the last child of the
    // same parent. The seconds have to begin exactly where the label ends.
    const auto label = phone.find(phone.text("battle", "time_txt") + " " + minutes + " :");
    ASSERT_TRUE(label);
    const Node& number = *label->parent()->children().back();
    EXPECT_EQ(dynamic_cast<const Text&>(number).text(), seconds);
    EXPECT_NEAR(number.screen_bounds().left(), label->screen_bounds().right(), 1e-6);
    phone.tap("continue_btn.png");
  }
}

TEST_F(Course, ANewLevelFillsTheBarTwiceAndATapSkipsToTheEnd) {
  auto result = victory();
  result.level = 4;
  result.current_exp = 30;
  result.old_exp = -30;
  result.max_exp = 300;
  result.cur_max_exp = 30;

  for (const bool skips : {false, true}) {
    start();
    phone.feed(result);
    EXPECT_TRUE(phone.sees("3"));
    // The tap must lead to the same final figures that the count reaches by itself in 2.8 seconds.
    if (skips) phone.tap({5, 5});
    else world.run(2800);
    EXPECT_TRUE(phone.sees("4") && phone.sees("135") && phone.sees("00"));
    EXPECT_FALSE(page().counting());
    // Further time must change nothing: the bar stays at 30 of 300, a tenth.
    world.run(2000);
    EXPECT_NEAR(page().bar_fill(), 0.1, 1e-9);
    phone.tap("continue_btn.png");
  }
  // Once for each result, the skipped one included.
  EXPECT_EQ(heard("exp-finish_1.mp3"), 2);
}

TEST_F(Course, TheBarRunsFullOnlyForANewLevelAndEndsWhereTheTopBarWillStand) {
  const struct {
    int level, old_exp, current_exp;
    // It is the new level that makes the bar run full, not the sign of old_exp: the last case
    // starts at 20 and still does.
    bool runs_full;
  } cases[] = {{3, 0, 0, false}, {3, 0, 50, false}, {4, -40, 0, true}, {4, -10, 30, true}, {4, 20, 30, true}};

  for (const auto& [level, old_exp, current_exp, runs_full] : cases) {
    SCOPED_TRACE(testing::Message() << old_exp << " to " << current_exp);
    auto result = victory();
    result.level = level;
    result.old_exp = old_exp;
    result.current_exp = current_exp;
    start();
    phone.feed(result);
    // None of the final values comes near 0.9, the highest being 50 of 200, so passing it can only
    // mean that the bar ran full on the way.
    EXPECT_EQ(world.run_until([&] { return page().bar_fill() > 0.9; }, 1100), runs_full);
    world.run(700);
    EXPECT_NEAR(page().bar_fill(), current_exp / 200.0, 1e-9);
    EXPECT_TRUE(phone.sees(std::to_string(level)));
    phone.tap("continue_btn.png");
  }
}

// The strip of the tips and the music of the fight are missing on this phone.
const AssetsWithout& lost_assets() {
  // Static, so the folder is prepared once and stays in place for as long as a fixture may use it.
  static const AssetsWithout assets({"images/menu/popup/tips_bg.png", "sound/fon/fight-music_1.mp3",
                                     "sound/fon/fight-music_2.mp3", "sound/fon/fight-music_3.mp3"});
  return assets;
}

class LostAssets : public Course {
 protected:
  LostAssets() : Course({}, lost_assets().root()) {}

  // The loop keeps the last file played on the music channel, since earlier tunes remain in the
  // list. That file alone could have been stopped, so the channel must also be playing.
  bool menu_music() const {
    std::string file;
    for (const auto& play : phone.host.audio.played)
      if (play.channel == core::music_channel) file = play.file;
    return phone.host.audio.is_playing(core::music_channel) && file.find("menu-music") != std::string::npos;
  }
};

TEST_F(LostAssets, TheBattleBeginsWhateverTheTipsDidAndNeverToTheMenusTune) {
  EXPECT_TRUE(menu_music());
  ask_for_battle(phone);
  // The missing strip is reported, but the wait goes on with its loader.
  EXPECT_THAT(phone.take_errors(), ElementsAre("show_tips"));
  EXPECT_TRUE(phone.sees("loader_85.png"));
  EXPECT_TRUE(menu_music());

  phone.feed(opening());
  EXPECT_THAT(phone.take_errors(), ElementsAre("Battle.sounds"));
  EXPECT_FALSE(phone.sees("loader_85.png"));
  // No fight tune could be loaded, and still the menu's one is stopped: silence is right here. The
  // auto button then shows that the battle itself works.
  EXPECT_FALSE(phone.host.audio.is_playing(core::music_channel));
  phone.tap("auto_on.png");
  EXPECT_THAT(phone.sent<request::MakeTurret>(), SizeIs(1));

  phone.feed(reply::EndOfBattle{true});
  phone.feed(victory());
  EXPECT_TRUE(phone.sees("win.png"));
  phone.tap("continue_btn.png");
  EXPECT_TRUE(menu_music());
}

class Looks : public testing::WithParamInterface<Display>, public Course {
 protected:
  // GetParam may be called here because the test library sets the parameter before it builds the
  // fixture.
  Looks() : Course(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Battle, Looks, testing::ValuesIn(every_display()));

TEST_P(Looks, EveryScreenOfADuel) {
  ask_for_battle(phone);
  EXPECT_TRUE(searching());
  phone.screenshot("battle_waiting");

  // The display's language also picks the side, so the pictures between them cover both ends of
  // the field, and below both a win and a defeat.
  auto message = opening(phone.display.language == "en" ? 1 : 2);
  message.oponent_login = "Morgana the Ever Victorious of the North";
  message.current_health = 700;
  phone.feed(message);
  const int own = message.player_id;
  // Road positions count from player 1's end. For player 2 the index is mirrored, so 250 becomes
  // length - 250 and the scene looks the same from his side.
  const auto from_own_end = [&](int index) { return own == 1 ? index : field().road(1).length() - index; };
  add_warrior(unit(swordsman, own * 1000, 1, from_own_end(250)));
  add_warrior(unit(archer, (3 - own) * 1000, 2, from_own_end(550)));
  phone.feed(reply::DoTouchCreateTurret{
      {true, 6, unit(watchtower, own * 100, own == 1 ? 1 : field().spot_count())}, now()});
  play(1, {W / 2, H / 4});
  play(4, field().road_point(2, W / 2));
  phone.feed(reply::DoTouchCreateWarrior{unit(swordsman, own * 1000 + 1, 1), now(), 10});
  phone.finger(Phase::began, centre_of(card(3)));
  phone.finger(Phase::moved, field().road_point(1, 0.7 * W));
  world.run(600);
  phone.screenshot("battle_field");

  phone.feed(reply::EndOfBattle{own == 1});
  world.run(500);
  phone.screenshot("battle_verdict");
  auto result = victory();
  result.win = own == 1;
  phone.feed(result);
  // Skips the counting, so the picture always shows the final figures.
  phone.tap({5, 5});
  phone.screenshot("battle_result");

  const Rect panel = phone.find(result.win ? "win.png" : "lose.png")->screen_bounds();
  // Long translations are the risk here: a figure must neither run into the label beside it nor
  // stick out of the panel.
  EXPECT_LT(phone.find("42")->screen_bounds().right(),
            phone.find(phone.text("battle", "enemy_losses_txt") + " ")->screen_bounds().left());
  EXPECT_LT(phone.find("26")->screen_bounds().right(), panel.right());
}

}  // namespace
}  // namespace quorin::test
