/*
 * Plays whole sessions on a simulated phone: start, idling, suspending and resuming, and losing
 * the server. A test logs in, changes the wire, the server or the clock, runs the world for some
 * simulated milliseconds and looks at what the phone shows. Many of the times follow from the
 * watchdog, which checks every 9000, takes a ping as stale after 7000, and asks at the second miss
 * or, with the final notice, at the third.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "app/client.h"
#include "app/services.h"
#include "app/session.h"
#include "driver/phone.h"
#include "protocol/frame.h"
#include "protocol/link.h"

namespace quorin::test {
namespace {

namespace reply = protocol::reply;
using ui::Answer;

constexpr std::string_view start_screen = "menu/title.png";

class Lifecycle : public testing::Test {
 protected:
  bool asked(std::string_view key) const { return phone.sees(phone.text("popup", key)); }

  // Declared before the phone, which is built on it and has to be destroyed first.
  World world;
  Phone phone{world};
};

TEST_F(Lifecycle, TheLogoGivesWayToTheStartScreenWithoutAConnection) {
  // The logo must still stand at 3600 and be gone at 3800, which pins the change to a window of
  // 200.
  world.run(3600);
  EXPECT_TRUE(phone.sees("start_bg.png") && !phone.sees(start_screen));
  world.run(200);
  EXPECT_TRUE(!phone.sees("start_bg.png") && phone.sees(start_screen));
  EXPECT_EQ(phone.wire.connects, 0);

  phone.host.push.registration.on_notification(R"({"alert":"hi"})");
  // The touch falls within the bounds of Play while the alert is open; the count of connects at
  // the end tells whether it got through.
  phone.tap(phone.find("play.png")->screen_bounds().at({0.1, 0.3}));
  EXPECT_TRUE(phone.sees("remote") && phone.sees(R"({"alert":"hi"})"));
  phone.tap("OK");
  EXPECT_FALSE(phone.sees("remote"));
  EXPECT_EQ(phone.wire.connects, 0) << "the alert kept the touch from Play";
}

TEST_F(Lifecycle, AnIdleHubDrawsNothingAndStaysConnected) {
  phone.log_in();
  world.run(3000);
  // Uses up whatever the login left to draw. The minute that follows holds at least six checks of
  // the watchdog, and a popup from one of them would need drawing, so a false below also speaks
  // for the connection.
  phone.runtime().draw();
  world.run(60'000);
  EXPECT_FALSE(phone.runtime().draw());
}

// A screen left alone is drawn once and then no more, whatever came before it: a popup answered, a screen
// opened over the hub with its activity indicator.
TEST(IdleScreens, AreNotDrawnAgain) {
  // The expectations inside the openers prove that the named screen was reached; without them an
  // idle hub could pass in its place.
  const std::pair<const char*, std::function<void(Phone&)>> screens[] = {
      {"start screen", [](Phone& phone) { phone.wait_for_start_screen(); }},
      {"hub, the notice of the weaker keyring answered",
       [](Phone& phone) {
         // Set before the login, which is when the notice comes up.
         phone.host.secrets.mood = TestSecrets::Mood::silent;
         phone.log_in_as_newcomer();
         EXPECT_TRUE(phone.sees(phone.text("popup", "credentials_kept_weakly")));
         phone.answer();
       }},
      {"campaign map",
       [](Phone& phone) {
         phone.log_in();
         phone.tap("main/play_company.png");
         phone.world.run(200);
         EXPECT_TRUE(phone.sees("current_point.png"));
       }},
      {"shop",
       [](Phone& phone) {
         phone.log_in();
         phone.tap("main/shop.png");
         phone.world.run(200);
         EXPECT_TRUE(phone.session().shop.SHOP_ON());
       }},
      {"editor",
       [](Phone& phone) {
         phone.log_in();
         phone.tap("main/editor.png");
         phone.world.run(200);
         EXPECT_TRUE(phone.sees("cards_tab_active.png"));
       }},
  };
  for (const auto& [screen, open] : screens) {
    // A fresh world and phone for each screen, so that nothing drawn or scheduled by the one
    // before can decide the result.
    World world;
    Phone phone(world);
    open(phone);
    world.run(3000);
    phone.runtime().draw();
    world.run(60'000);
    EXPECT_FALSE(phone.runtime().draw()) << screen;
  }
}

TEST_F(Lifecycle, MissesAddUpOutsideABattleButNotInOne) {
  // Waits for one stale check, then brings the server back for longer than a check period, so that
  // a good check follows the miss.
  const auto miss_one_check = [&] {
    const int before = phone.session().watchdog.numberOfCalls;
    world.reachable = false;
    world.run_until([&] { return phone.session().watchdog.numberOfCalls > before; }, 20'000);
    world.reachable = true;
    world.run(10'000);
  };
  phone.log_in();
  phone.user().in_battle_id = 5;
  miss_one_check();
  miss_one_check();
  phone.user().in_battle_id = 0;
  miss_one_check();
  // In the battle each good check set the count back to 0. The miss outside it has made it 1, and
  // the next makes it 2, at which the offer to wait opens.
  EXPECT_FALSE(asked("connection_faild"));
  miss_one_check();
  phone.answer(Answer::no);
  EXPECT_TRUE(phone.sees(start_screen));

  phone.log_in();
  phone.user().in_battle_id = 5;
  world.reachable = false;
  phone.wait_for(phone.text("popup", "connection_faild_all"), 30'000);
  // In a battle the second miss closes the link before it shows the final notice.
  EXPECT_EQ(phone.wire.open_sockets, 0);
}

TEST_F(Lifecycle, AResumeChecksOnceAndAfterHalfAnHourResets) {
  phone.log_in();
  phone.suspend();
  world.run(20'000);
  phone.resume();
  world.run(30'000);
  // The resume sets the count to 2, so a single stale check among the three in these 30'000 would
  // have opened the notice.
  EXPECT_FALSE(asked("connection_faild_all"));

  phone.suspend();
  world.reachable = false;
  phone.resume();
  // Just over one check period: the first check after the resume must be the one that asks.
  world.run(9100);
  EXPECT_TRUE(asked("connection_faild_all"));

  phone.suspend();
  world.clock.skip(30 * 60 * 1000);
  phone.resume();
  // No time is run after the resume, so the reset must come with it and take the open notice away.
  EXPECT_TRUE(phone.sees(start_screen));
  EXPECT_FALSE(asked("connection_faild_all"));
}

TEST_F(Lifecycle, AResumeOnTheStartScreenAfterAResetAsksNothing) {
  phone.log_in();
  phone.client().get_new_main_stage();
  world.run(100);
  phone.suspend();
  // On the start screen no keep-alives come in. A watchdog set going again by the resume would
  // find its first check stale and ask within the 20'000 below.
  world.run(20'000);
  phone.resume();
  world.run(20'000);
  EXPECT_FALSE(asked("connection_faild_all"));
  EXPECT_TRUE(phone.sees(start_screen));
}

// The keep-alives that came while the game was away are read one by one afterwards; the newest of them
// counts.
TEST_F(Lifecycle, AFewMinutesMinimisedAtTheHubLeaveThePlayerThere) {
  phone.log_in();
  phone.suspend();
  // Well short of the half hour after which a resume resets the client, so the player must be kept
  // at the hub.
  world.run(6 * 60 * 1000);
  phone.resume();
  world.run(30'000);
  EXPECT_FALSE(asked("connection_faild_all"));
  EXPECT_TRUE(phone.sees("profile_layout.png"));
}

TEST_F(Lifecycle, AConnectionLostInAReenteredBattleIsNoticed) {
  phone.log_in();
  phone.tap("main/play.png");
  phone.wait_for("flag.png");
  phone.suspend();
  phone.resume();
  phone.wait_for("flag.png");

  // Cut only when the battle is on the screen again, so it is the connection of the return whose
  // loss has to be noticed.
  phone.wire.cut();
  phone.wait_for(phone.text("popup", "connection_faild_all"), 30'000);
  phone.answer();
  EXPECT_TRUE(phone.sees(start_screen));
}

TEST_F(Lifecycle, TheServersNotices) {
  phone.log_in();
  for (int push = 0; push < 60; ++push)
    phone.wire.inject(protocol::frame(R"({"s":1,"f":"server_error","p":{}})"));
  world.run(10'000);
  EXPECT_TRUE(asked("server_error"));
  phone.answer();
  EXPECT_FALSE(asked("server_error")) << "sixty complaints are read once";

  phone.feed(reply::SocketDestroy{});
  EXPECT_FALSE(phone.services().link.ip);
  phone.feed(reply::ReconectClient{});
  // A minute without a server holds several check periods, yet the watchdog must stay quiet, as
  // its popup would offer a way back to the start.
  world.reachable = false;
  world.run(60'000);
  EXPECT_FALSE(asked("connection_faild")) << "only quitting leads out of here";
  EXPECT_TRUE(phone.sees("Your account has been actived from another device!"));
  phone.answer();
  EXPECT_TRUE(phone.host.device.has_quit);
}

// At a thousand bytes a second the login's answer and the battle's opening take longer than the watchdog
// waits, and the keep-alives behind them come late. Their bytes keep the player in.
TEST_F(Lifecycle, ASlowLinkLeadsIntoABattleAndBackIntoIt) {
  phone.log_in();
  phone.restart();
  // Slowed only after the restart, so the first login runs at full speed and the one under test
  // does not.
  phone.wire.bytes_per_second = 1000;
  bool asked_to_leave = false;
  const auto reach = [&](std::string_view what) {
    return world.run_until(
        [&] {
          // Looked at on every step, since a popup could come and go before the awaited screen
          // appears.
          asked_to_leave = asked_to_leave || asked("connection_faild") || asked("connection_faild_all");
          return phone.sees(what);
        },
        5 * 60'000);
  };
  phone.wait_for_start_screen();
  // Counted at the start screen, so that the difference at the end covers only the connections
  // made from Play on.
  const int connects = phone.wire.connects;
  phone.tap("play.png");
  ASSERT_TRUE(reach("main/play.png"));
  // The hub takes no touch until the list of conversations is in.
  world.run_until([&] { return phone.wire.drained(); });
  phone.tap("main/play.png");
  ASSERT_TRUE(reach("flag.png"));
  phone.suspend();
  phone.resume();
  ASSERT_TRUE(reach("flag.png"));
  EXPECT_TRUE(reach("back_line.png")) << "the battle ends with its result";
  EXPECT_FALSE(asked_to_leave);
  EXPECT_EQ(phone.wire.connects, connects + 2) << "a login at the start and one at the return";
}

// A frame that never ends is no life: after a minute the keep-alives held behind it count again.
TEST_F(Lifecycle, ABattleOnAFrameThatNeverEndsIsGivenUpAfterAMinute) {
  phone.log_in();
  phone.tap("main/play.png");
  phone.wait_for("flag.png");
  phone.wire.scripted = true;
  // Announces 99'999 bytes. At 500 a second they would take about 200 seconds, longer than the
  // loop runs, so the frame cannot complete and bytes never stop coming.
  phone.wire.inject("99999");
  const std::string notice = phone.text("popup", "connection_faild_all");
  Millis waited = 0;
  for (; waited < 120'000 && !phone.sees(notice); waited += 1000) {
    phone.wire.inject(std::string(500, ' '));
    world.run(1000);
  }
  EXPECT_GT(waited, core::ServerLink::longest_wait);
  // The margin has room for the two stale checks, 9000 apart, that a battle needs before the
  // notice.
  EXPECT_LT(waited, core::ServerLink::longest_wait + 30'000);
  phone.answer();
  EXPECT_TRUE(phone.sees(start_screen));
}

}  // namespace
}  // namespace quorin::test
