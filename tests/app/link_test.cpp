#include <gmock/gmock.h>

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

std::string keep_alive(int time) {
  return frame(R"({"s":1,"f":"check_connection","p":{"город":"Тверь","new_time":)" + std::to_string(time) +
               "}}");
}

// The same stories on the virtual wire and on a real socket.
enum class Medium { simulated, loopback };

class Link : public testing::TestWithParam<Medium> {
 protected:
  Link() { connect_and_log_in(); }

  bool real() const { return GetParam() == Medium::loopback; }

  void connect_and_log_in() {
    phone.wire.scripted = true;
    if (real()) phone.wire.elsewhere = &network;
    phone.wait_for_start_screen();
    phone.tap("play.png");
    if (real() && socket.accept()) {
      const std::string login = socket.receive();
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
          if (const auto ping = std::exchange(phone.user().ping_time, {}); ping && *ping < 1000)
            times.push_back(*ping);
          return false;
        },
        time);
    return times;
  }

  engine::desktop::TcpNetwork network;
  Loopback socket;
  World world;
  Phone phone{world, {}, {"port_listten=" + std::to_string(socket.port())}};
};

INSTANTIATE_TEST_SUITE_P(, Link, testing::Values(Medium::simulated, Medium::loopback), [](const auto& info) {
  return info.param == Medium::loopback ? "loopback" : "simulated";
});

TEST_P(Link, FramesSplitAnywhereOrJoinedArriveInOrder) {
  const std::string stream = keep_alive(1) + keep_alive(2);
  for (std::size_t cut = 1; cut < keep_alive(1).size(); ++cut) {
    arrive(stream.substr(0, cut));
    ASSERT_THAT(handled(200), ElementsAre()) << cut;
    arrive(stream.substr(cut));
    ASSERT_THAT(handled(300), ElementsAre(1, 2)) << cut;
  }
  for (int time = 1; time <= 20; ++time) arrive(keep_alive(time));
  EXPECT_THAT(handled(1000), SizeIs(testing::AllOf(testing::Ge(9), testing::Le(10)))) << "one frame a run";
}

TEST_P(Link, GarbageOpensThePopupAndOkResumesThePoll) {
  for (const std::string& garbage : {std::string("hello"), frame("{\"pwd\":\"hunter2"), frame("[1]"),
                                     frame(R"({"s":"1","f":"check_connection"})"), frame(R"({"s":0})")}) {
    arrive(garbage);
    phone.wait_for(phone.text("popup", "no_internet_connection"), 500);
    arrive(frame(R"({"s":1,"f":"never_heard_of"})") + keep_alive(7));
    EXPECT_THAT(handled(500), ElementsAre());
    phone.finger(engine::Phase::began, phone.find("en/5.png")->to_screen());
    phone.finger(engine::Phase::ended, phone.find("en/5_pressed.png")->to_screen());
    EXPECT_THAT(handled(500), ElementsAre(7));
  }
  EXPECT_THAT(phone.host.device.console, Each(Not(HasSubstr("hunter2"))));
}

TEST_P(Link, AServerThatClosesResetsOrFallsSilentLeadsBackToTheStartAndTheNextLoginWorks) {
  for (const std::string_view way : {"closes", "resets", "falls silent"}) {
    if (way != "falls silent") {
      socket.hang_up(way == "resets");
      phone.wire.cut();
    }
    world.run(17'000);
    EXPECT_FALSE(phone.sees(phone.text("popup", "connection_faild"))) << way;
    phone.answer(ui::Answer::yes);
    phone.wait_for(phone.text("popup", "connection_faild_all"), 9100);
    phone.answer();
    EXPECT_EQ(phone.wire.open_sockets, 0);
    connect_and_log_in();
  }
}

class Reports : public testing::Test {
 protected:
  void fail(const char* label) const { phone.services().errors.send_client_error_to_server(label, "boom"); }

  World world;
  Phone phone{world};
};

TEST_F(Reports, AFailureBeforeAnyLoginOpensAConnectionAndReachesTheServer) {
  phone.runtime().stage.scene().after(10, [] { throw std::runtime_error("boom"); });
  world.run(100);
  EXPECT_THAT(phone.take_errors(), ElementsAre("timer"));
  EXPECT_THAT(world.server_log, ElementsAre("Client error in timer: boom"));
  phone.log_in();
  EXPECT_EQ(phone.wire.connects, 1);
}

TEST_F(Reports, OneThatCannotBeSentIsLostWithoutConnectingAgainAndAgain) {
  world.reachable = false;
  for (int i = 0; i < 3; ++i) fail("label");
  EXPECT_THAT(phone.take_errors(), ElementsAre("label", "label", "label"));
  EXPECT_EQ(phone.wire.connects, 1);
}

TEST_F(Reports, AReplyThatCannotBeHandledIsReportedUnderItsName) {
  phone.log_in();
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
  EXPECT_FALSE(phone.sees(phone.text("popup", "connection_faild_all")));
  phone.answer();
  phone.wire.scripted = false;
  phone.log_in_as_newcomer();
  EXPECT_EQ(phone.wire.open_sockets, 1) << "the silent connection was closed";
}

}  // namespace
}  // namespace quorin::test
