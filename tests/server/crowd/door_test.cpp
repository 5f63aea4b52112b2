// The way in under attack: guests made by the thousand, guessed passwords and recovery codes, registrations,
// and connections that recover for ever. Each attacker has addresses of his own, and harms only himself.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "protocol/recovery.h"
#include "server/crowd/raw.h"
#include "server/realm.h"
#include "server/stand_in.h"

namespace quorin::test {
namespace {

namespace reply = protocol::reply;
namespace request = protocol::request;
using protocol::Message;

// A refusal adds nothing, since only the result flags are summed. Reading takes the replies off
// the connection, so a second call would count only the later ones.
int welcomes(Raw& raw) {
  int count = 0;
  for (const Message& message : raw.read()) {
    if (message.name() == reply::AuthUser::reply) count += message.as<reply::AuthUser>().result;
    if (message.name() == reply::RegistrationResponse::reply)
      count += message.as<reply::RegistrationResponse>().result;
  }
  return count;
}

// How long a login from that address took to be let in; 10 s, when the client would have given up.
Millis log_in_after(World& world, const std::string& address, const std::string& login,
                    const std::string& password) {
  Raw raw(world, address);
  raw.log_in(login, password);
  const Millis asked = world.clock.steady();
  // The 10 s returned for a login never let in lies above the bounds of 2000 and 1000 ms in the
  // tests below, so a missing answer fails them just as a slow one does.
  if (!world.run_until([&] { return admitted(raw.read()); }, 10'000)) return 10'000;
  return world.clock.steady() - asked;
}

TEST(Door, NewAccountsAreLimitedOnEachConnectionAndEachAddress) {
  World world;
  const auto accounts = [&] { return world.server.realm().accounts.ids().size(); };
  Raw greedy(world, "10.0.0.66");
  for (int n = 0; n < 20; ++n) greedy.send(protocol::NewAccount{{.ver = "1.2.5"}});
  world.run(1000);
  EXPECT_EQ(welcomes(greedy), 2) << "a connection may make another after a refusal, but not a thousand";

  std::vector<std::unique_ptr<Raw>> crowd;
  int made = 0;
  // A new connection for each guest takes the limit on one connection out of play and leaves the
  // one on the address. guest() gives 0 when no AuthUser reply has come.
  for (int n = 0; n < 40; ++n)
    made += crowd.emplace_back(std::make_unique<Raw>(world, "10.0.0.66"))->guest() != 0;
  // The address may make 30 in all: greedy already had 2 of them, so 28 of these 40 succeed.
  EXPECT_EQ(made, 28);
  EXPECT_EQ(accounts(), 30u);
  EXPECT_NE(Raw(world, "10.0.0.7").guest(), 0) << "another address is not held to it";

  world.run(10 * 60'000);
  EXPECT_NE(Raw(world, "10.0.0.66").guest(), 0) << "the address may go on at a person's pace";
}

// The owner registered from "10.0.0.5"; the guessers come from "10.0.0.66".
class Guessed : public server::StandIn {
 protected:
  Guessed() { server::Caller(*server, "10.0.0.5").register_as("owner@example.org", "Owner"); }

  void guess(int times) {
    for (int n = 0; n < times; ++n) {
      // A new connection for each guess, so that what is remembered of the failures cannot hang on
      // the connection.
      server::Caller guesser(*server, "10.0.0.66");
      EXPECT_FALSE(guesser.log_in("owner@example.org", fmt::format("guess{}", n)).result);
    }
  }
};

TEST_F(Guessed, AfterARestartTheOwnerStillGetsIn) {
  guess(10);
  // Failures fall on both sides of the restart: guess0 to guess9 before it, and the same ten again
  // after it.
  server = start();
  guess(10);
  // One address from which the owner registered, and one that the server has not met in this test.
  for (const char* address : {"10.0.0.5", "10.0.0.9"})
    EXPECT_TRUE(server::Caller(*server, address).log_in("owner@example.org").result) << address;
}

TEST(Door, FourHundredGuessesSlowOnlyTheGuessersAndTheOwnerGetsInFromANewAddress) {
  World world(1, 100);  // A password takes 100 ms to check.
  // Raw does not disconnect when it is destroyed, so the registration goes on after this temporary
  // is gone. The second that follows leaves time for the password work.
  Raw(world, "10.0.0.5").register_as("owner@example.org", "right");
  world.run(1000);
  std::vector<std::unique_ptr<Raw>> guessers;
  for (int n = 0; n < 20; ++n) {
    Raw& guesser = *guessers.emplace_back(std::make_unique<Raw>(world, "10.0.0.66"));
    // All 400 guesses are sent before the clock moves. Checked one after another at 100 ms each
    // they would take 40 s, and a login that queued behind them would miss its 2 s by far.
    for (int guess = 0; guess < 20; ++guess)
      guesser.log_in("owner@example.org", fmt::format("{}-{}", n, guess));
  }
  world.run(5000);

  EXPECT_LT(log_in_after(world, "10.0.0.77", "owner@example.org", "right"), 2000);

  world.run(15'000);
  int answered = 0;
  // This is the first read of these connections, so it counts every reply since the start, about
  // 20 s earlier. At one guess in 2 s that makes some ten, and the bound leaves room for the first
  // failures.
  for (const auto& guesser : guessers) answered += static_cast<int>(guesser->read().size());
  EXPECT_LT(answered, 60) << "after the first failures, one guess in 2 s from that address";
}

TEST(Door, ThirtyPlayersBehindOneAddressAllGetInAtOnce) {
  World world(1, 100);
  // Each account is registered from an address of its own, because registrations from a single
  // address are limited too.
  for (int n = 0; n < 30; ++n)
    Raw(world, fmt::format("10.0.1.{}", n)).register_as(fmt::format("p{}@example.org", n), "right");
  world.run(5000);
  for (int round = 0; round < 2; ++round) {  // The second as after a restart, when all come back together.
    std::vector<std::unique_ptr<Raw>> players;
    for (int n = 0; n < 30; ++n) {
      players.emplace_back(std::make_unique<Raw>(world, "10.0.0.8"))
          ->log_in(fmt::format("p{}@example.org", n), "right");
    }
    // Thirty checks of 100 ms done strictly one after another would need 3 s, so this run of 2 s
    // is too short for a server that works that way.
    world.run(2000);
    EXPECT_EQ(std::ranges::count_if(players, [](const auto& raw) { return admitted(raw->read()); }), 30);
  }
}

TEST(Door, RegistrationsAndConversionsFromOneAddressHoldUpOnlyItself) {
  World world(1, 100);
  // The neighbour shares the attackers' address but registers before they begin, so only his later
  // login competes with them.
  Raw(world, "10.0.0.66").register_as("neighbour@example.org", "right");
  Raw taken(world, "10.0.0.7");
  taken.register_as("taken@example.org", "x");
  world.run(1000);

  std::vector<std::unique_ptr<Raw>> attackers;
  for (int line = 0; line < 2; ++line) {
    Raw& raw = *attackers.emplace_back(std::make_unique<Raw>(world, "10.0.0.66"));
    for (int n = 0; n < 50; ++n) raw.register_as(fmt::format("r{}-{}@example.org", line, n), "pw");
  }
  Raw converter(world, "10.0.0.66");
  converter.guest();
  // The login asked for already belongs to another account, so none of the 50 conversions can
  // succeed. They only cost the server work, and the converter remains one guest in the count
  // below.
  for (int n = 0; n < 50; ++n) converter.send(request::SetUserAccount{{"taken@example.org", "Taken", "pw"}});
  // A short run, so that the neighbour's login arrives while the flood is still fresh.
  world.run(100);

  EXPECT_LT(log_in_after(world, "10.0.0.66", "neighbour@example.org", "right"), 1000);
  world.run(5000);
  int made = 0;
  for (const auto& raw : attackers) made += welcomes(*raw);
  // Two on each of the two connections, the same limit as for guests on one connection.
  EXPECT_EQ(made, 4);
  EXPECT_EQ(world.server.realm().accounts.ids().size(), 7u)
      << "the neighbour's, the taken, the converter's and four";
}

TEST_F(Guessed, OthersAskingAndGuessingLeaveTheOwnersCodeGood) {
  server::Caller owner(*server, "10.0.0.5");
  const int id =
      owner.ask<reply::FogotResponse>(request::FogotRequest{.login = "owner@example.org", .ver = "1.2.5"})
          .user_id;
  // The owner's letter is read before the thieves ask for codes of their own, so the check below
  // shows that their requests neither replace it nor use it up.
  const std::string letter = code_for(id);
  for (int line = 0; line < 4; ++line) {
    server::Caller thief(*server, "10.0.0.66");
    thief.send(request::FogotRequest{.login = "owner@example.org", .ver = "1.2.5"});
    // Three wrong codes on each of four connections make twelve failures from one address.
    for (int guess = 0; guess < 3; ++guess)
      EXPECT_FALSE(thief.ask<reply::FogotCodeResponse>(request::FogotCodeRequest{id, "000000"}).result);
  }
  EXPECT_TRUE(owner.ask<reply::FogotCodeResponse>(request::FogotCodeRequest{id, letter}).result);
  EXPECT_TRUE(
      owner.ask<reply::ChangePasswordResponse>(request::ChangePasswordRequest{id, "new", "new"}).result);

  server::Caller again(*server, "10.0.0.5");
  again.send(request::FogotRequest{.login = "owner@example.org", .ver = "1.2.5"});
  // The code is fetched after the request above has been sent, so it is the fresh one and not the
  // letter already used.
  EXPECT_TRUE(again.ask<reply::FogotCodeResponse>(request::FogotCodeRequest{id, code_for(id)}).result)
      << "a fresh code too";
  server::Caller thief(*server, "10.0.0.66");
  thief.send(request::FogotRequest{.login = "owner@example.org", .ver = "1.2.5"});
  // The code given here is the mailed one, not a guess, so the refusal comes from the failures of
  // this address and not from a wrong code.
  EXPECT_FALSE(thief.ask<reply::FogotCodeResponse>(request::FogotCodeRequest{id, code_for(id)}).result)
      << "the guesser's address is done guessing";
}

TEST(Door, RecoveringConnectionsAreClosedInTimeAndTheCodeStillServesOnANewOne) {
  World world;
  Raw(world, "10.0.0.5").register_as("owner@example.org", "old");
  world.run(1000);
  std::vector<std::unique_ptr<Raw>> idle;
  for (int n = 0; n < 1000; ++n) {
    idle.emplace_back(std::make_unique<Raw>(world, fmt::format("10.1.{}.{}", n / 200, n % 200)))
        ->send(request::FogotRequest{.login = "owner@example.org", .ver = "1.2.5"});
  }
  Raw owner(world, "10.0.0.5");
  owner.send(request::FogotRequest{.login = "owner@example.org", .ver = "1.2.5"});
  const int id = owner.read().at(0).as<reply::FogotResponse>().user_id;

  // Nobody sends anything during these three minutes and one second, and by their end the server
  // must have closed all the connections, the owner's among them.
  world.run(3 * 60'000 + 1000);
  EXPECT_EQ(std::ranges::count_if(idle, [](const auto& raw) { return raw->open(); }), 0);
  EXPECT_FALSE(owner.open());

  Raw back(world, "10.0.0.5");
  // No new FogotRequest goes out on this connection: the id and the code from the closed one must
  // be enough.
  back.send(request::FogotCodeRequest{id, world.mailed_code(id)});
  // Sent without waiting for the answer to the code. The change depends on the code being accepted
  // first, so the order of these two lines matters.
  back.send(request::ChangePasswordRequest{id, "new", "new"});
  world.run(1000);
  const auto replies = back.read();
  // Stops the test here if a reply is missing, since the lines below index into the list.
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_TRUE(replies[0].as<reply::FogotCodeResponse>().result);
  EXPECT_TRUE(replies[1].as<reply::ChangePasswordResponse>().result);
}

}  // namespace
}  // namespace quorin::test
