/*
 * Tests how bytes from the server become handled messages, what happens when they are broken, late
 * or cut off, and how failures are reported back. The tests of Link run twice, on the simulated
 * wire and on a real loopback socket, with the test itself playing the server through arrive().
 * Results are read by emptying fields of the user at every step of the world. Those of Reports use
 * the simulated wire only, most of them with the world's own server answering.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "app/services.h"
#include "driver/phone.h"
#include "engine/desktop/tcp_network.h"
#include "host/loopback.h"
#include "protocol/frame.h"
#include "protocol/link.h"

namespace quorin::test {
namespace {

using protocol::frame;
using protocol::request::MakeClientsErrorLogs;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// The time doubles as the keep-alive's name in the tests. Each Cyrillic letter takes two bytes in
// UTF-8, so the body is longer in bytes than in letters and a length counted in letters would be
// wrong.
std::string keep_alive(int time) {
  return frame(R"({"s":1,"f":"check_connection","p":{"город":"Тверь","new_time":)" + std::to_string(time) +
               "}}");
}

std::string money(int gold) {
  return frame(R"({"s":1,"f":"refresh_money","p":{"город":"Тверь","gold":)" + std::to_string(gold) + "}}");
}

// The same stories on the virtual wire and on a real socket.
enum class Medium { simulated, loopback };

class Link : public testing::TestWithParam<Medium> {
 protected:
  // Every test of this fixture therefore begins at the hub, with the login already answered.
  Link() { connect_and_log_in(); }

  bool real() const { return GetParam() == Medium::loopback; }

  void connect_and_log_in() {
    // Both settings must be made before Play is tapped, since the tap opens the connection.
    phone.wire.scripted = true;
    if (real()) phone.wire.elsewhere = &network;
    phone.wait_for_start_screen();
    phone.tap("play.png");
    if (real() && socket.accept()) {
      const std::string login = socket.receive();
      // Framing the body anew must give the same bytes, which checks the header that the client
      // sent.
      EXPECT_EQ(login, frame(login.substr(protocol::header_size)));
    }
    protocol::reply::AuthUser reply;
    reply.result = true;
    reply.rooms = {1};
    arrive(frame(protocol::Message::of(reply).text()));
    phone.wait_for("profile_layout.png");
  }

  void arrive(std::string_view bytes) {
    if (real()) socket.send(bytes);
    else phone.wire.inject(bytes);
  }

  // The times of the keep-alives that are handled within `time`.
  std::vector<Millis> handled(Millis time) {
    std::vector<Millis> times;
    world.run_until(
        [&] {
          // Taking the ping out each time lets the next one be seen even if it is equal. The
          // watchdog fills an empty ping_time with the clock's time; the limit of 1000 keeps those
          // out, so tests must number their keep-alives below it.
          if (const auto ping = std::exchange(phone.user().ping_time, {}); ping && *ping < 1000)
            times.push_back(*ping);
          // Never true, so the world runs for the whole time.
          return false;
        },
        time);
    return times;
  }

  // The amounts of gold that are shown within `time`, one by one.
  std::vector<std::int64_t> paid(Millis time) {
    std::vector<std::int64_t> amounts;
    world.run_until(
        [&] {
          // A 0 means that nothing new has come, so tests must send amounts above it.
          if (const auto gold = std::exchange(phone.user().header.gold, 0)) amounts.push_back(gold);
          return false;
        },
        time);
    return amounts;
  }

  // The order of these members matters: the phone's settings need the socket's port, and its wire
  // keeps a pointer to the network, so both must be built before the phone and outlive it.
  engine::desktop::TcpNetwork network;
  Loopback socket;
  World world;
  Phone phone{world, {}, {"port_listten=" + std::to_string(socket.port())}};
};

INSTANTIATE_TEST_SUITE_P(, Link, testing::Values(Medium::simulated, Medium::loopback), [](const auto& info) {
  return info.param == Medium::loopback ? "loopback" : "simulated";
});

TEST_P(Link, FramesSplitAnywhereOrJoinedArriveInOrder) {
  const std::string stream = money(1) + money(2);
  // Cuts after each byte of the first frame but its last, so within the header and in the middle
  // of two-byte letters too. The remainder then arrives joined to the second frame.
  for (std::size_t cut = 1; cut < money(1).size(); ++cut) {
    arrive(stream.substr(0, cut));
    ASSERT_THAT(paid(200), ElementsAre()) << cut;
    arrive(stream.substr(cut));
    ASSERT_THAT(paid(300), ElementsAre(1, 2)) << cut;
  }
  for (int gold = 1; gold <= 20; ++gold) arrive(money(gold));
  // Twenty frames wait, and a second hands on nine or ten, about one every 100.
  EXPECT_THAT(paid(1000), SizeIs(testing::AllOf(testing::Ge(9), testing::Le(10)))) << "one frame a run";
}

// Keep-alives that have waited say only that the newest of them came: it is handed on at once.
TEST_P(Link, OfTheKeepAlivesThatWaitTheNewestCountsAtOnce) {
  std::string stream;
  for (int gold = 1; gold <= 20; ++gold) stream += money(gold) + keep_alive(gold);
  arrive(stream);
  // The last keep-alive lies behind all twenty amounts, so to be handled within 150 it has to
  // overtake them. The amounts keep their turn and need about 2000.
  EXPECT_THAT(handled(150), ElementsAre(20));
  EXPECT_THAT(paid(2000), SizeIs(20));
  // The nineteen older ones must not turn up afterwards.
  EXPECT_THAT(handled(500), ElementsAre());
}

TEST_P(Link, GarbageOpensThePopupAndOkResumesThePoll) {
  // Each has a correct length but a body that is no use: JSON that breaks off, a list in place of
  // an object, text where a number belongs, and a message without a name.
  for (const std::string& garbage : {frame("{\"pwd\":\"hunter2"), frame("[1]"),
                                     frame(R"({"s":"1","f":"check_connection"})"), frame(R"({"s":0})")}) {
    arrive(garbage);
    phone.wait_for(phone.text("popup", "no_internet_connection"), 500);
    // Both frames have to wait while the popup is open. After OK the unknown name is passed over
    // and the keep-alive behind it is handled.
    arrive(frame(R"({"s":1,"f":"never_heard_of"})") + keep_alive(7));
    EXPECT_THAT(handled(500), ElementsAre());
    // Press and release are sent apart because the button changes its picture while it is held, so
    // the release has to look for the pressed one.
    phone.finger(engine::Phase::began, phone.find("en/5.png")->to_screen());
    phone.finger(engine::Phase::ended, phone.find("en/5_pressed.png")->to_screen());
    EXPECT_THAT(handled(500), ElementsAre(7));
  }
  // A broken frame can still carry a password, so its text must not reach the console.
  EXPECT_THAT(phone.host.device.console, Each(Not(HasSubstr("hunter2"))));
}

TEST_P(Link, AClosedConnectionLeadsBackToTheStartAtOnceAndTheNextLoginWorks) {
  for (const std::string_view way : {"closes", "resets", "closes while the player is asked to wait"}) {
    // Brings up the offer to wait first, so that the loss has to replace an open popup with the
    // final notice.
    if (way.ends_with("wait")) phone.wait_for(phone.text("popup", "connection_faild"), 20'000);
    socket.hang_up(way == "resets");
    phone.wire.cut();
    // Far less than the 9000 between two checks, so the closing itself must bring the notice, not
    // the watchdog's count.
    phone.wait_for(phone.text("popup", "connection_faild_all"), 300);
    EXPECT_FALSE(phone.sees(phone.text("popup", "connection_faild"))) << way;
    phone.answer();
    EXPECT_TRUE(phone.sees("menu/title.png")) << way;
    EXPECT_EQ(phone.wire.open_sockets, 0);
    connect_and_log_in();
  }
}

TEST_P(Link, AServerThatFallsSilentLeadsBackToTheStartAndTheNextLoginWorks) {
  // Covers one stale check, at about 9000; the second, at about 18'000, opens the offer to wait. A
  // yes leaves the count at 2, so the next check, within the 9100 below, brings the final notice.
  world.run(17'000);
  EXPECT_FALSE(phone.sees(phone.text("popup", "connection_faild")))
      << "the player is asked at the second check";
  phone.answer(ui::Answer::yes);
  phone.wait_for(phone.text("popup", "connection_faild_all"), 9100);
  phone.answer();
  EXPECT_EQ(phone.wire.open_sockets, 0);
  connect_and_log_in();
}

// After a login the server speaks first, with a keep-alive. Only the login's own answer ends its wait: lost
// by a connection that closes or by one that carries nothing but keep-alives, it frees Play with the notice.
TEST_P(Link, PlayWorksAgainWhenTheLoginsAnswerIsLostBehindAKeepAlive) {
  const std::string notice = phone.text("popup", "connection_faild_all");
  for (const std::string_view way :
       {"closes", "resets", "keeps only the keep-alives coming", "drips a frame that never ends"}) {
    // Ends the session of the fixture or of the round before, so that each way starts from a fresh
    // tap on Play.
    socket.hang_up(false);
    phone.wire.cut();
    phone.answer();
    phone.wait_for_start_screen();

    phone.tap("play.png");
    if (real()) {
      ASSERT_TRUE(socket.accept()) << way;
      socket.receive();
    }
    arrive(keep_alive(1));
    world.run(500);
    if (way.starts_with("keeps")) {
      // A keep-alive every second for 28 seconds keeps the watchdog content, so only the login's
      // own time limit can bring the notice.
      for (int beat = 2; beat < 30 && !phone.sees(notice); ++beat) {
        arrive(keep_alive(beat));
        world.run(1000);
      }
    } else if (way.starts_with("drips")) {
      arrive("99999");
      // At most 90 drops of 500 bytes make 45'000 of the 99'999 announced, so the frame stays open
      // throughout.
      for (int drop = 0; drop < 90 && !phone.sees(notice); ++drop) {
        arrive(std::string(500, ' '));
        world.run(1000);
      }
    } else {
      socket.hang_up(way == "resets");
      phone.wire.cut();
    }
    phone.wait_for(notice, 300);
    phone.answer();
    EXPECT_EQ(phone.wire.open_sockets, 0) << way;
    connect_and_log_in();
  }
}

// The steps of the recovery wait for their answers in the same way.
TEST_P(Link, ARecoveryStepWhoseAnswerIsLostBehindKeepAlivesIsGivenUp) {
  // The fixture has logged in, and the recovery begins at the start screen, so that session is
  // ended first.
  socket.hang_up(false);
  phone.wire.cut();
  phone.answer();
  phone.wait_for_start_screen();
  phone.tap("login.png");
  phone.tap("forgot.png");
  phone.type(0, "ann@example.org");
  phone.tap("send_forgot.png");
  if (real()) {
    ASSERT_TRUE(socket.accept());
    socket.receive();
  }
  // Up to 29 keep-alives, a second apart, none of which may pass for the answer to the step.
  for (int beat = 1; beat < 30 && !phone.sees("Can't connect to the server!"); ++beat) {
    arrive(keep_alive(beat));
    world.run(1000);
  }
  phone.answer();
  EXPECT_EQ(phone.wire.open_sockets, 0);
}

// Replies that wait to be handed on are few in bytes as well: the rest waits with the system meanwhile.
TEST_P(Link, WhatIsReadAheadIsBoundedInBytes) {
  if (real()) GTEST_SKIP() << "the system's buffers would hold the rest";
  // Each body is a little over 99'000 bytes, close to the most that a header of five digits can
  // state. Thirty of them come to almost 3 MB.
  const auto long_money = [](int gold) {
    return frame(R"({"s":1,"f":"refresh_money","p":{"pad":")" + std::string(99'000, 'x') + R"(","gold":)" +
                 std::to_string(gold) + "}}");
  };
  std::string stream;
  for (int gold = 1; gold <= 30; ++gold) stream += long_money(gold);
  arrive(stream);

  std::vector<std::int64_t> amounts;
  std::size_t most_ahead = 0;
  world.run_until(
      [&] {
        if (const auto gold = std::exchange(phone.user().header.gold, 0)) amounts.push_back(gold);
        const std::size_t handled = amounts.size() * long_money(1).size();
        // What was sent, less what still waits on the wire and what has been handled, is what the
        // client holds.
        most_ahead = std::max(most_ahead, stream.size() - phone.wire.waiting() - handled);
        return false;
      },
      4000);
  std::vector<std::int64_t> every(30);
  std::iota(every.begin(), every.end(), 1);
  // The bound must cost nothing: all thirty amounts arrive, in order.
  EXPECT_EQ(amounts, every);
  // One mebibyte and two frames come to about 1.25 MB; a client that read everything at once would
  // hold more than twice that.
  EXPECT_LT(most_ahead, (1 << 20) + 2 * long_money(1).size());
}

// After it there is no telling where the next frame begins: nothing more is read from that connection.
TEST_P(Link, AHeaderThatIsNotFiveDigitsEndsTheConnection) {
  // Five characters that a lenient parser could take for the hexadecimal 66. The well-formed
  // keep-alive that follows must stay unread as well.
  arrive("0x042" + keep_alive(7).substr(protocol::header_size) + keep_alive(8));
  phone.wait_for(phone.text("popup", "connection_faild_all"), 300);
  EXPECT_THAT(handled(500), ElementsAre());
  // That popup lets the player carry on, which suits a bad body of known length but not a lost
  // place in the stream.
  EXPECT_FALSE(phone.sees(phone.text("popup", "no_internet_connection")));
  phone.answer();
  EXPECT_EQ(phone.wire.open_sockets, 0);
  connect_and_log_in();
}

class Reports : public testing::Test {
 protected:
  void fail(const char* label) const { phone.services().errors.send_client_error_to_server(label, "boom"); }

  World world;
  Phone phone{world};
};

TEST_F(Reports, AFailureBeforeAnyLoginOpensAConnectionAndReachesTheServer) {
  // Thrown from a timer on the scene, so it is the engine's own handling that has to catch and
  // report it.
  phone.runtime().stage.scene().after(10, [] { throw std::runtime_error("boom"); });
  world.run(100);
  EXPECT_THAT(phone.take_errors(), ElementsAre("timer"));
  EXPECT_THAT(world.server_log, ElementsAre("Client error in timer: boom"));
  phone.log_in();
  // The login goes over the connection that the report opened.
  EXPECT_EQ(phone.wire.connects, 1);
}

TEST_F(Reports, OneThatCannotBeSentIsLostWithoutConnectingAgainAndAgain) {
  world.reachable = false;
  for (int i = 0; i < 3; ++i) fail("label");
  EXPECT_THAT(phone.take_errors(), ElementsAre("label", "label", "label"));
  // Three reports but one attempt: after the first fails, the others must not connect again.
  EXPECT_EQ(phone.wire.connects, 1);
}

TEST_F(Reports, AReplyThatCannotBeHandledIsReportedUnderItsName) {
  phone.log_in();
  // All are valid JSON that their handlers cannot use: a body without its fields, an amount beyond
  // 64 bits, text for a truth value, and a list for a time.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"s":1,"f":"card_in_deck","p":{}})", "card_in_deck"},
      {R"({"s":1,"f":"refresh_money","p":{"gold":1e99}})", "refresh_money"},
      {R"({"s":1,"f":"auth_user","p":{"result":"true"}})", "auth_user"},
      {R"({"s":1,"f":"check_connection","p":{"new_time":[]}})", "conf.check_connection"},
  };
  for (const auto& [reply, label] : cases) {
    phone.feed_json(reply);
    EXPECT_THAT(phone.take_errors(), ElementsAre(label));
    EXPECT_EQ(phone.sent<MakeClientsErrorLogs>().back().func_name, label);
  }
  // A text of 100'000 bytes needs six digits for its length, which the header does not have. The
  // send must throw before anything goes out, so the count stays as it was.
  const auto sent_before = phone.wire.sent.size();
  EXPECT_ANY_THROW(
      phone.services().link.send_request_to_server(MakeClientsErrorLogs{std::string(100'000, 'x')}));
  EXPECT_THAT(phone.wire.sent, SizeIs(sent_before));
}

TEST_F(Reports, AServerThatNeverAnswersCountsAsAFailedConnect) {
  phone.wire.scripted = true;
  phone.wait_for_start_screen();
  phone.tap("play.png");
  world.run(9500);
  // A login that gets no answer ends in a popup other than the final notice, and the answer below
  // closes it.
  EXPECT_FALSE(phone.sees(phone.text("popup", "connection_faild_all")));
  phone.answer();
  phone.wire.scripted = false;
  phone.log_in_as_newcomer();
  EXPECT_EQ(phone.wire.open_sockets, 1) << "the silent connection was closed";
}

}  // namespace
}  // namespace quorin::test
