// The server under crowds: chatter, password guessers and idle connections, while others play.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/services.h"
#include "app/session.h"
#include "driver/phone.h"
#include "protocol/chat.h"
#include "protocol/frame.h"
#include "protocol/login.h"
#include "server/realm.h"

namespace quorin::test {
namespace {

namespace reply = protocol::reply;
namespace request = protocol::request;
using protocol::Message;

// A connection of the test's own. It never reads unless asked: what the server sends it piles up there.
class Raw {
 public:
  explicit Raw(World& world, std::string address = "10.0.0.66")
      : server_(world.server), id_(server_.connect(std::move(address))) {}

  void send(const auto& record) { send_bytes(protocol::frame(Message::of(record).text())); }
  void send_bytes(std::string_view bytes) { server_.receive(id_, bytes); }

  void guest() { send(protocol::NewAccount{{.ver = "1.2.5"}}); }
  void log_in(const std::string& login, const std::string& password) {
    protocol::Login message;
    message.ver = "1.2.5";
    message.login_data = {login, password};
    send(message);
  }
  void register_as(const std::string& login, const std::string& password) {
    protocol::NewAccount message{{.ver = "1.2.5"}};
    message.data = {login, login.substr(0, login.find('@')), password, true};
    send(message);
  }

  // Everything that the server has let out so far.
  std::vector<Message> read() {
    frames_.feed(server_.take_output(id_));
    std::vector<Message> messages;
    while (const auto body = frames_.next()) messages.push_back(Message::parse(*body));
    return messages;
  }

  bool open() const { return server_.is_open(id_); }

 private:
  server::Server& server_;
  server::ConnectionId id_;
  protocol::FrameReader frames_;
};

bool admitted(const std::vector<Message>& replies) {
  return std::ranges::any_of(replies, [](const Message& message) {
    return message.name() == reply::AuthUser::reply && message.as<reply::AuthUser>().result;
  });
}

bool in_battle(const Phone& phone) {
  return static_cast<bool>(phone.session().battles.battle());
}

void start_a_battle(Phone& phone) {
  phone.log_in();
  phone.tap("main/play.png");
  if (!phone.world.run_until([&] { return in_battle(phone); })) throw std::runtime_error("no battle began");
}

// How old each keep-alive is when the client takes it, at its own pace: the oldest so far.
class KeepAliveAge {
 public:
  explicit KeepAliveAge(const Phone& phone) : phone_(phone), last_(phone.user().ping_time) {}

  void look() {
    const auto now = phone_.world.clock.wall();
    if (phone_.user().ping_time != last_) oldest_ = std::max(oldest_, now - *phone_.user().ping_time);
    last_ = phone_.user().ping_time;
  }
  Millis oldest() const { return oldest_; }

 private:
  const Phone& phone_;
  std::optional<Millis> last_;
  Millis oldest_ = 0;
};

void run_watching(World& world, Millis time, const std::vector<KeepAliveAge*>& ages,
                  const std::function<void()>& each_frame = {}) {
  for (const Millis end = world.clock.steady() + time; world.clock.steady() < end;) {
    world.frame();
    if (each_frame) each_frame();
    for (KeepAliveAge* age : ages) age->look();
  }
}

bool heard(const Phone& phone, std::string_view part) {
  return std::ranges::any_of(phone.wire.received,
                             [&](const std::string& body) { return body.find(part) != std::string::npos; });
}

void expect_no_watchdog(const Phone& phone) {
  for (const char* key : {"connection_faild", "connection_faild_all"})
    EXPECT_FALSE(phone.reads(phone.text("popup", key))) << key;
}

TEST(Crowd, TwentyChatLinesASecondKeepTheBattleAndTheHubAlive) {
  World world;
  Phone fighter(world), idler(world);
  start_a_battle(fighter);
  idler.log_in();

  std::vector<std::unique_ptr<Raw>> chatters;
  for (int n = 0; n < 30; ++n) chatters.emplace_back(std::make_unique<Raw>(world))->guest();
  world.run(1000);

  // Each types a line every 1.5 s, as fast as a person can go on for long: 20 lines a second in all.
  KeepAliveAge fighting(fighter), idling(idler);
  int line = 0;
  const Millis began = world.clock.steady();
  run_watching(world, 40'000, {&fighting, &idling}, [&] {
    for (; line < (world.clock.steady() - began) / 50; ++line)
      chatters[line % chatters.size()]->send(request::SendMessage{fmt::format("line {}", line), 1});
  });

  EXPECT_GE(line, 790);
  EXPECT_TRUE(in_battle(fighter));
  EXPECT_LT(fighting.oldest(), 3000);
  EXPECT_LT(idling.oldest(), 3000);
  for (const Phone* phone : {&fighter, &idler}) expect_no_watchdog(*phone);
  EXPECT_TRUE(heard(idler, "line+")) << "the chat still moves";
}

TEST(Crowd, AFloodOfOnePlayerIsRefusedToHimAlone) {
  World world;
  Phone listener(world);
  listener.log_in();
  Raw flooder(world);
  flooder.guest();
  world.run(1000);
  flooder.read();

  for (int n = 0; n < 20; ++n) flooder.send(request::SendMessage{fmt::format("spam {}", n), 1});
  int accepted = 0;
  for (const Message& message : flooder.read()) {
    if (message.name() == reply::SendMessage::reply) accepted += message.as<reply::SendMessage>().result;
  }
  EXPECT_EQ(accepted, 5) << "a person types a few lines at once";
  world.run(3000);
  flooder.send(request::SendMessage{"later", 1});
  world.run(3000);
  EXPECT_TRUE(heard(listener, "later"));
  EXPECT_FALSE(heard(listener, "spam+5"));
}

TEST(Crowd, FourHundredWrongLoginsLeaveTheDoorOpenAndTheBattleAlone) {
  World world(1, 100);  // A password takes 100 ms to hash or check.
  Phone fighter(world);
  start_a_battle(fighter);
  Raw(world, "10.0.0.5").register_as("victim@example.org", "secret");
  Raw(world, "10.0.0.7").register_as("cy@example.org", "right");
  world.run(1000);

  std::vector<std::unique_ptr<Raw>> guessers;
  for (int n = 0; n < 20; ++n) {
    Raw& guesser = *guessers.emplace_back(std::make_unique<Raw>(world, "10.0.0.66"));
    for (int guess = 0; guess < 20; ++guess)
      guesser.log_in("victim@example.org", fmt::format("guess{}", guess));
  }
  Raw newcomer(world, "10.0.0.7");
  newcomer.log_in("cy@example.org", "right");
  const Millis asked = world.clock.steady();
  KeepAliveAge fighting(fighter);
  std::optional<Millis> answered;
  run_watching(world, 20'000, {&fighting}, [&] {
    if (!answered && admitted(newcomer.read())) answered = world.clock.steady() - asked;
  });

  ASSERT_TRUE(answered);
  EXPECT_LT(*answered, 1000);
  EXPECT_TRUE(in_battle(fighter));
  EXPECT_LT(fighting.oldest(), 3000);
  expect_no_watchdog(fighter);

  // The account that they guessed at still lets in its owner, from where he came before.
  Raw owner(world, "10.0.0.5");
  owner.log_in("victim@example.org", "secret");
  world.run(1000);
  EXPECT_TRUE(admitted(owner.read()));
}

TEST(Crowd, AThousandIdleConnectionsLetANewcomerInAtOnceAndAreClosed) {
  World world;
  std::vector<std::unique_ptr<Raw>> idle;
  for (int n = 0; n < 1000; ++n) {
    Raw& raw = *idle.emplace_back(std::make_unique<Raw>(world));
    if (n % 4 == 0) raw.send_bytes(R"(00042{"m":5,"f":"load_)");
  }
  Phone newcomer(world);
  newcomer.wait_for_start_screen();
  const Millis asked = world.clock.steady();
  newcomer.tap(newcomer.services().languages.picture("images/menu", "play.png"));
  ASSERT_TRUE(world.run_until([&] { return heard(newcomer, "auth_user"); }));
  EXPECT_LT(world.clock.steady() - asked, 500);

  world.run(30'000);
  EXPECT_EQ(std::ranges::count_if(idle, [](const auto& raw) { return raw->open(); }), 0);
  KeepAliveAge age(newcomer);
  run_watching(world, 10'000, {&age});
  EXPECT_GT(age.oldest(), 0) << "the newcomer stays";
  expect_no_watchdog(newcomer);
}

}  // namespace
}  // namespace quorin::test
