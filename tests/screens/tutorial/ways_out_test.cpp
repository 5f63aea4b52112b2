/*
 * Tries the ways in which the tutorial can end early or fail to start: declining, closing it, a
 * set-up that is broken, late or refused, a missing picture and a lost connection. Each test
 * brings the script to a certain step, leaves there and checks what remains. `expect_quiet_hub`
 * looks for leftovers such as popups, arrows, sounds and back-key handlers, and
 * `expect_an_ordinary_battle` proves that the play button works without the tutorial.
 */
#include "host/headless_host.h"
#include "protocol/link.h"
#include "screens/tutorial/lesson.h"
#include "server/battle/tutorial.h"

namespace quorin::test {
namespace {

using protocol::request::TutorialEnd;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using ui::Answer;

class WaysOut : public Lesson {
 protected:
  // Long enough for every wait of the script to run out. `tune` is what plays on the hub.
  void expect_quiet_hub(const std::string& tune = "menu-music") {
    // Counted before the wait: a script that still ran would sooner or later add a sound.
    const auto sounds = phone.host.audio.played.size();
    world.run(2500);
    EXPECT_TRUE(on_hub());
    EXPECT_FALSE(running());
    EXPECT_FALSE(phone.sees("bg_pop_up.png"));
    EXPECT_FALSE(phone.sees("tutorial/arrow.png"));
    EXPECT_THAT(music(), HasSubstr(tune));
    EXPECT_THAT(phone.host.audio.played, SizeIs(sounds));
    EXPECT_EQ(phone.session().kit.back_key.size(), 0);
    EXPECT_FALSE(phone.session().kit.back_key.android_key_flag);
  }

  void expect_an_ordinary_battle() {
    phone.tap("main/play.png");
    phone.wait_for("interface/flag.png", 60'000);
  }

  bool popup_open() const { return phone.sees("bg_pop_up.png"); }
};

TEST_F(WaysOut, DecliningEndsTheOfferAndArmsTheShopTour) {
  pupil.press_play();
  EXPECT_TRUE(phone.sees("Hello, " + phone.user().header.login + "!"));
  EXPECT_THAT(music(), HasSubstr("fight-music_2"));
  phone.answer(Answer::no);

  // The battle's tune plays on, and the hub starts none of its own.
  expect_quiet_hub("fight-music_2");
  ASSERT_THAT(phone.sent<TutorialEnd>(), SizeIs(1));
  EXPECT_EQ(phone.sent<TutorialEnd>()[0].case_type, "play");
  EXPECT_EQ(phone.sent<TutorialEnd>()[0].answer, false);
  EXPECT_TRUE(phone.session().screens.shop->get_begin_shop_tutorial);
  expect_an_ordinary_battle();
}

TEST_F(WaysOut, DecliningOnTheCampaignMapReturnsThereAndTellsTheServerNothing) {
  start_from_the_map();
  phone.answer(Answer::no);

  EXPECT_TRUE(phone.sees("current_point.png"));
  EXPECT_TRUE(phone.session().hub.has_top_bar());
  EXPECT_THAT(music(), HasSubstr("fight-music_2"));
  phone.tap("main/close.png");
  EXPECT_TRUE(on_hub());
  EXPECT_THAT(music(), HasSubstr("fight-music_2"));
  EXPECT_THAT(phone.sent<TutorialEnd>(), IsEmpty());
  // The flag is untouched, so the tutorial is still to be offered.
  EXPECT_EQ(phone.user().tutorial_battle_flag, 1);
}

TEST_F(WaysOut, ASetUpThatCannotBeBuiltOrReadLeadsBackToTheHub) {
  // This set-up can be read, but its map cannot be built; the one below already fails in the
  // reading.
  start_with([](auto& set_up) { set_up.map.type = 99; });
  EXPECT_THAT(phone.take_errors(), ElementsAre("tutorial_set_oponent"));
  expect_quiet_hub();

  phone.tap("main/play.png");
  world.run(200);
  auto unreadable = protocol::Message::of(protocol::reply::TutorialSetOponent{}).text();
  // The key is renamed with its quotes, five characters for five, so the text stays valid JSON but
  // lacks a field.
  phone.feed_json(unreadable.replace(unreadable.find("\"map\""), 5, "\"pam\""));
  EXPECT_THAT(phone.take_errors(), ElementsAre("tutorial_set_oponent"));
  expect_quiet_hub();
}

// The link is sound, so no watchdog would ever come for a player left before an empty screen.
TEST_F(WaysOut, ASetUpThatNeverComesLeadsBackToTheHubAndALateOneChangesNothing) {
  phone.wire.scripted = true;
  phone.tap("main/play.png");
  // The error has to come between 9.5 and 10.1 seconds after the tap.
  world.run(9500);
  EXPECT_FALSE(on_hub() || popup_open());
  world.run(600);
  EXPECT_TRUE(phone.reads(phone.text("popup", "server_error")));
  phone.answer();
  expect_quiet_hub();

  // The player is back on the hub, so a set-up that arrives now must not open a battle. The next
  // one, which he asks for, must.
  phone.feed(server::battle::tutorial_set_up());
  expect_quiet_hub();
  start_with([](auto&) {});
  EXPECT_TRUE(phone.sees("Hello, " + phone.user().header.login + "!"));
}

TEST_F(WaysOut, ARefusedSetUpLeadsBackToTheHubAtOnce) {
  phone.wire.scripted = true;
  phone.tap("main/play.png");
  world.run(200);
  phone.feed(protocol::reply::ServerError{});
  EXPECT_TRUE(on_hub());
  EXPECT_TRUE(phone.reads(phone.text("popup", "server_error")));
  phone.answer();
  expect_quiet_hub();
  // The wait for an answer would run out in this time if the refusal had not ended it, and would
  // report the error again.
  world.run(core::ServerLink::answer_patience);
  EXPECT_FALSE(popup_open()) << "the refusal is told once";
}

TEST_F(WaysOut, TheBackKeyWaitsForTheLastPopupAndTheQuestionCanBeRefused) {
  pupil.press_play();
  pupil.go_to(Step::warriors_ready);
  // Of the two popups at this step the first is answered and the second still open, so the back
  // key must not ask its question yet.
  phone.answer();
  phone.press_back();
  EXPECT_FALSE(pupil.is_told("close_tutorial"));

  phone.answer();
  phone.press_back();
  EXPECT_TRUE(pupil.is_told("close_tutorial"));
  phone.answer(Answer::no);
  // The refused question leaves the battle running, and the next text comes as usual.
  pupil.wait_until_told("use_magic_tutorial");
}

TEST_F(WaysOut, AQuestionLeftOpenGoesWithTheBattleThatIsWonBehindIt) {
  pupil.press_play();
  pupil.go_to(Step::siege);
  phone.press_back();
  // The battle goes on behind the question until the castle falls.
  pupil.go_to(Step::result);
  EXPECT_FALSE(popup_open());
  pupil.press_continue();
  expect_quiet_hub();
}

// The dark layer of the first steps covers the close button; a step that fails lifts it. A cross that cannot
// be drawn is stood in for, and the stand-in closes the tutorial as the cross would.
struct Broken {
  const char* picture;  // That cannot be shown.
  const char* failure;
  Step left_at;  // The greeting, answered.
  const char* cross;
};

void PrintTo(const Broken& broken, std::ostream* out) {
  *out << broken.picture;
}

class TutorialWithout : public testing::TestWithParam<Broken> {};
INSTANTIATE_TEST_SUITE_P(, TutorialWithout,
                         testing::Values(Broken{"images/game/tutorial/circlemask.png",
                                                "tutorial_castle_health", Step::greeting, "set_close.png"},
                                         Broken{"images/game/settings/set_close.png", "tutorial_set_oponent",
                                                Step::turret_card, "X"}));

TEST_P(TutorialWithout, CanStillBeLeftByATouch) {
  // Resources that lack just the one picture.
  const AssetsWithout resources({GetParam().picture});
  World world;
  Phone phone(world, {}, {}, resources.root());
  phone.log_in_as_newcomer();
  Pupil pupil(phone);
  pupil.press_play();
  // The pupil would wait for the text after the greeting, which the failure keeps from coming, so
  // the greeting is answered directly.
  if (GetParam().left_at == Step::greeting) phone.answer(Answer::yes);
  else pupil.go_to(GetParam().left_at);
  EXPECT_THAT(phone.take_errors(), ElementsAre(GetParam().failure));
  phone.tap(GetParam().cross);
  phone.answer(Answer::yes);
  EXPECT_TRUE(phone.sees("main/play.png"));
  EXPECT_FALSE(phone.session().tutorial.script());
}

class LeavingAt : public WaysOut, public testing::WithParamInterface<Step> {};

// Every step at which no popup is open.
INSTANTIATE_TEST_SUITE_P(, LeavingAt,
                         testing::Values(Step::turret_card, Step::turret_building, Step::warrior_card,
                                         Step::warriors_arming, Step::march, Step::fight, Step::magic_card,
                                         Step::magic_cast, Step::slide, Step::siege),
                         [](const auto& test) { return std::to_string(static_cast<int>(test.param)); });

TEST_P(LeavingAt, LeavesNothingBehindAndTheTutorialIsOfferedAgain) {
  // The second round also shows that leaving by the cross has kept the offer alive.
  for (const bool by_back_key : {false, true}) {
    pupil.press_play();
    pupil.go_to(GetParam());
    if (by_back_key) phone.press_back();
    else phone.tap("set_close.png");
    phone.answer(Answer::yes);
    expect_quiet_hub();
  }
  // Leaving midway must not reach the server as a refusal of the tutorial.
  for (const TutorialEnd& sent : phone.sent<TutorialEnd>()) EXPECT_EQ(sent.answer, true);

  pupil.press_play();
  phone.answer(Answer::no);
  expect_an_ordinary_battle();
}

class LosingTheConnectionAt : public WaysOut, public testing::WithParamInterface<int> {};

// `Range` excludes its end, so one is added to take in the result page.
INSTANTIATE_TEST_SUITE_P(, LosingTheConnectionAt, testing::Range(0, static_cast<int>(Step::result) + 1));

TEST_P(LosingTheConnectionAt, LeadsToTheStartScreenAndAGameThatWorks) {
  pupil.press_play();
  pupil.go_to(static_cast<Step>(GetParam()));

  world.reachable = false;
  phone.wait_for(phone.text("popup", "connection_faild"), 120'000);
  // The script may have put a popup of its own over the question.
  while (!phone.sees("menu/title.png")) {
    // The front picture and the question's text have different parents when another popup lies on
    // top. That one is closed with ok, and the question itself is then answered with no.
    const bool covered = phone.find("bg_pop_up.png")->parent() !=
                         phone.find(phone.text("popup", "connection_faild"))->parent();
    phone.answer(covered ? Answer::ok : Answer::no);
  }
  world.reachable = true;
  phone.log_in_as_newcomer();
  expect_quiet_hub();

  // Before the victory the tutorial is still offered and has to be declined first; from then on
  // the play button leads straight to a battle.
  if (pupil.step < Step::victory) {
    pupil.press_play();
    phone.answer(Answer::no);
  }
  expect_an_ordinary_battle();
}

}  // namespace
}  // namespace quorin::test
