// The server under crowds: chatter, password guessers and idle connections, while others play.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/services.h"
#include "app/session.h"
#include "driver/phone.h"
#include "protocol/chat.h"
#include "protocol/frame.h"
#include "protocol/login.h"
#include "protocol/private_messages.h"
#include "protocol/recovery.h"
#include "server/crowd/raw.h"
#include "server/realm.h"

namespace quorin::test {
namespace {

namespace reply = protocol::reply;
namespace request = protocol::request;
using protocol::Message;

bool in_battle(const Phone& phone) {
  return static_cast<bool>(phone.session().battles.battle());
}

void start_a_battle(Phone& phone) {
  phone.log_in();
  phone.tap("main/play.png");
  // Throwing ends the whole test, which a failed ASSERT inside a helper would not do.
  if (!phone.world.run_until([&] { return in_battle(phone); })) throw std::runtime_error("no battle began");
}

// How old each keep-alive is when the client takes it, at its own pace: the oldest so far.
class KeepAliveAge {
 public:
  // Starts from the keep-alive that the phone already has, so that one is not measured.
  explicit KeepAliveAge(const Phone& phone) : phone_(phone), last_(phone.user().ping_time) {}

  void look() {
    const auto now = phone_.world.clock.wall();
    // An age is taken when the stamp changes, at the first look after that. Looks must therefore
    // follow each frame, or the time between them would be counted as age.
    if (phone_.user().ping_time != last_) oldest_ = std::max(oldest_, now - *phone_.user().ping_time);
    last_ = phone_.user().ping_time;
  }
  Millis oldest() const { return oldest_; }

 private:
  const Phone& phone_;
  std::optional<Millis> last_;
  Millis oldest_ = 0;
};

// Runs for the given virtual time. The callback comes after each frame and before the ages are
// read, so what it sends is handled in a later frame.
void run_watching(World& world, Millis time, const std::vector<KeepAliveAge*>& ages,
                  const std::function<void()>& each_frame = {}) {
  for (const Millis end = world.clock.steady() + time; world.clock.steady() < end;) {
    world.frame();
    if (each_frame) each_frame();
    for (KeepAliveAge* age : ages) age->look();
  }
}

bool heard(const Phone& phone, std::string_view part) {
  // Searches the bodies as they were received, so the part must be given in its escaped form, with
  // "+" for a blank.
  return std::ranges::any_of(phone.wire.received,
                             [&](const std::string& body) { return body.find(part) != std::string::npos; });
}

void expect_no_watchdog(const Phone& phone) {
  for (const char* key : {"connection_faild", "connection_faild_all"})
    EXPECT_FALSE(phone.reads(phone.text("popup", key))) << key;
}

// Each of 30 players types a line every 1.5 s, as fast as a person can go on for long: 20 lines a second in
// all. `line` makes the n-th line of the player with that id.
void expect_a_flood_to_keep_everyone(const std::function<Message(int n, int author, int fighter)>& line) {
  World world;
  Phone fighter(world), idler(world);
  start_a_battle(fighter);
  idler.log_in();
  std::vector<std::pair<std::unique_ptr<Raw>, int>> chatters;
  for (int n = 0; n < 30; ++n) {
    auto raw = std::make_unique<Raw>(world);
    // The id is read before the connection is moved into the list.
    const int id = raw->guest();
    chatters.emplace_back(std::move(raw), id);
  }
  world.run(1000);

  KeepAliveAge fighting(fighter), idling(idler);
  int sent = 0;
  const Millis began = world.clock.steady();
  run_watching(world, 40'000, {&fighting, &idling}, [&] {
    // One line is due every 50 ms of virtual time, so a frame that takes longer sends several to
    // catch up. With 30 chatters in turn, each has 1500 ms between his lines.
    for (; sent < (world.clock.steady() - began) / 50; ++sent) {
      auto& [chatter, id] = chatters[sent % chatters.size()];
      chatter->send_bytes(protocol::frame(line(sent, id, fighter.user().user_id).text()));
    }
  });

  // 40 seconds at 20 lines a second make 800, less a few for the last frames.
  EXPECT_GE(sent, 790);
  EXPECT_TRUE(in_battle(fighter));
  EXPECT_LT(fighting.oldest(), 3000);
  EXPECT_LT(idling.oldest(), 3000);
  for (const Phone* phone : {&fighter, &idler}) expect_no_watchdog(*phone);
  // Private lines are addressed to the fighter alone, so one of the two is enough here.
  EXPECT_TRUE(heard(fighter, "line+") || heard(idler, "line+")) << "the words still move";
  for (const Phone* phone : {&fighter, &idler}) {
    const server::Connection* line = world.server.realm().connections.of(phone->user().user_id);
    ASSERT_TRUE(line);
    // What the server holds back for a slow reader must stay bounded. If it grew with the flood,
    // keep-alives would wait behind the lines and arrive too old.
    EXPECT_LT(line->output.waiting_bytes(), 16'000)
        << "what waits for a player is no more than he reads soon";
  }
}

TEST(Crowd, TwentyChatLinesASecondKeepTheBattleAndTheHubAlive) {
  expect_a_flood_to_keep_everyone([](int n, int, int) {
    return Message::of(request::SendMessage{fmt::format("line {}", n), 1});
  });
}

TEST(Crowd, TwentyPrivateLinesASecondKeepTheirReaderInHisBattle) {
  expect_a_flood_to_keep_everyone([](int n, int author, int fighter) {
    // The author must be the id of the connection that sends the line, because a letter under
    // another name is refused.
    return Message::of(request::SendPrivateMessage{fmt::format("line {}", n), author, fighter});
  });
}

TEST(Crowd, AFloodOfOnePlayerIsRefusedToHimAlone) {
  World world;
  Phone listener(world);
  listener.log_in();
  Raw flooder(world);
  flooder.guest();
  world.run(1000);
  // Discards what came while the guest was let in, so the next read holds the answers to the
  // flood.
  flooder.read();

  for (int n = 0; n < 20; ++n) flooder.send(request::SendMessage{fmt::format("spam {}", n), 1});
  int accepted = 0;
  for (const Message& message : flooder.read()) {
    if (message.name() == reply::SendMessage::reply) accepted += message.as<reply::SendMessage>().result;
  }
  EXPECT_EQ(accepted, 5) << "a person types a few lines at once";
  world.run(3000);
  flooder.send(request::SendMessage{"later", 1});
  // After three quiet seconds the flooder may speak again: the refusal is a matter of pace and
  // does not last.
  world.run(3000);
  EXPECT_TRUE(heard(listener, "later"));
  EXPECT_FALSE(heard(listener, "spam+5"));
}

TEST(Crowd, FourHundredWrongLoginsLeaveTheDoorOpenAndTheBattleAlone) {
  World world(1, 100);  // A password takes 100 ms to hash or check.
  Phone fighter(world);
  start_a_battle(fighter);
  // The account's owner and the newcomer each register from an address of their own, other than
  // the one the guesses will come from.
  Raw(world, "10.0.0.5").register_as("victim@example.org", "secret");
  Raw(world, "10.0.0.7").register_as("cy@example.org", "right");
  world.run(1000);

  std::vector<std::unique_ptr<Raw>> guessers;
  for (int n = 0; n < 20; ++n) {
    // All guessers share one address. Their 400 guesses at 100 ms each are 40 seconds of hashing,
    // far more than the newcomer could wait for if logins were served strictly in order of
    // arrival.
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
    // Once he is admitted the connection is no longer read, so the first time is the one that
    // stays.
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

// The last step of a recovery hashes its new password, as a login does: on the workers, in its own lane.
TEST(Crowd, NewPasswordsOfARecoveringCrowdWaitForTheWorkersAndHoldUpNobody) {
  World world(1, 100);
  Raw(world, "10.0.0.7").register_as("cy@example.org", "right");
  std::vector<std::unique_ptr<Raw>> crowd;
  for (int n = 0; n < 10; ++n) Raw(world, "10.0.0.66").register_as(fmt::format("p{}@example.org", n), "old");
  world.run(2000);
  std::vector<int> ids;
  for (int n = 0; n < 10; ++n) {
    Raw& raw = *crowd.emplace_back(std::make_unique<Raw>(world, "10.0.0.66"));
    raw.send(request::FogotRequest{.login = fmt::format("p{}@example.org", n), .ver = "1.2.5"});
    const int id = raw.read().at(0).as<reply::FogotResponse>().user_id;
    // The first two steps are completed for everyone here, so that the ten new passwords can be
    // sent together afterwards.
    raw.send(request::FogotCodeRequest{id, world.mailed_code(id)});
    ASSERT_TRUE(raw.read().at(0).as<reply::FogotCodeResponse>().result);
    ids.push_back(id);
  }

  // The whole crowd asks before the newcomer does. In a single queue he would wait for ten hashes
  // on two workers, about 500 ms, which is more than the 300 allowed below.
  for (std::size_t n = 0; n < crowd.size(); ++n)
    crowd[n]->send(request::ChangePasswordRequest{ids[n], "new", "new"});
  Raw newcomer(world, "10.0.0.7");
  newcomer.log_in("cy@example.org", "right");
  const Millis asked = world.clock.steady();
  std::optional<Millis> admitted_after;
  std::vector<Millis> changed_after;
  run_watching(world, 3000, {}, [&] {
    if (!admitted_after && admitted(newcomer.read())) admitted_after = world.clock.steady() - asked;
    for (const auto& raw : crowd) {
      for (const Message& message : raw->read()) {
        EXPECT_TRUE(message.as<reply::ChangePasswordResponse>().result);
        // Times are added as the answers come in, so the last element belongs to the slowest
        // change.
        changed_after.push_back(world.clock.steady() - asked);
      }
    }
  });

  ASSERT_TRUE(admitted_after);
  EXPECT_LT(*admitted_after, 300) << "the newcomer is next to the workers";
  ASSERT_EQ(changed_after.size(), crowd.size());
  EXPECT_GE(changed_after.back(), 500) << "ten hashes of 100 ms on two workers";
  Raw later(world, "10.0.0.66");
  // The last account of the crowd logs in with the new password, which shows that the change was
  // stored and not just confirmed.
  later.log_in("p9@example.org", "new");
  world.run(500);
  EXPECT_TRUE(admitted(later.read()));
}

TEST(Crowd, ALoginThatWaitsForTheWorkersIsNotTakenForAnIdleConnection) {
  World world(1, 100);
  std::vector<std::unique_ptr<Raw>> crowd;
  for (int n = 0; n < 620; ++n) {  // The last waits 31 s, past the bound for a connection that says nothing.
    crowd.emplace_back(std::make_unique<Raw>(world, fmt::format("10.0.{}.{}", n / 200, n % 200)));
    crowd.back()->send(protocol::NewAccount{{.ver = "1.2.5"}});
  }
  // 620 hashes of 100 ms on two workers take 31 seconds, which leaves one second to spare.
  world.run(32'000);
  EXPECT_EQ(std::ranges::count_if(crowd, [](const auto& raw) { return admitted(raw->read()); }), 620);
}

TEST(Crowd, AThousandIdleConnectionsLetANewcomerInAtOnceAndAreClosed) {
  World world;
  std::vector<std::unique_ptr<Raw>> idle;
  for (int n = 0; n < 1000; ++n) {
    Raw& raw = *idle.emplace_back(std::make_unique<Raw>(world));
    // Every fourth connection announces a body of 42 and sends 17 characters of it. A message that
    // was begun and not finished must not keep its connection open.
    if (n % 4 == 0) raw.send_bytes(R"(00042{"m":5,"f":"load_)");
  }
  Phone newcomer(world);
  newcomer.wait_for_start_screen();
  const Millis asked = world.clock.steady();
  newcomer.tap(newcomer.services().languages.picture("images/menu", "play.png"));
  ASSERT_TRUE(world.run_until([&] { return heard(newcomer, "auth_user"); }));
  EXPECT_LT(world.clock.steady() - asked, 500);

  // Long enough for the silent connections to reach their bound, while the newcomer, who has
  // logged in, must outlast it.
  world.run(30'000);
  EXPECT_EQ(std::ranges::count_if(idle, [](const auto& raw) { return raw->open(); }), 0);
  KeepAliveAge age(newcomer);
  run_watching(world, 10'000, {&age});
  // An age above 0 shows that a new keep-alive has reached the newcomer within these ten seconds.
  EXPECT_GT(age.oldest(), 0) << "the newcomer stays";
  expect_no_watchdog(newcomer);
}

}  // namespace
}  // namespace quorin::test
