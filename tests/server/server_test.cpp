/*
 * Drives the account server over in-process connections and checks registration, log-in, password
 * recovery and the treatment of malformed input. Every test begins with a fresh server in a
 * temporary folder, and time moves for it when a test calls advance with an absolute number of
 * milliseconds. Requests go out through a Caller, and the replies collected in the same call are
 * what the tests examine. Several callers on one server separate what belongs to a connection from
 * what belongs to an account.
 */
#include "server/server.h"

#include <gmock/gmock.h>

#include "protocol/battle.h"
#include "protocol/frame.h"
#include "protocol/link.h"
#include "protocol/login.h"
#include "protocol/recovery.h"
#include "protocol/tutorial.h"
#include "server/stand_in.h"

namespace quorin::server {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST_F(StandIn, AccountsSurviveARestartAndKeepNoPassword) {
  // The quote, semicolon and double dash would upset a database statement into which the login was
  // pasted as text, so this address also checks that it is stored and matched literally.
  const std::string login = "o'hara\";--@example.org";
  Caller ann(*server);
  const auto made = ann.register_as(login, "Ann");
  ann.send(request::TutorialEnd{made.user_id});
  ann.send(request::TutorialEnd{made.user_id});

  // The first server must be gone before the second opens the same folder. Whatever the second one
  // knows can then only have come from disk.
  server.reset();
  EXPECT_THAT(folder.read("quorin.sqlite").value(), Not(HasSubstr("hunter2")));
  server = start();
  EXPECT_FALSE(Caller(*server).log_in(login, "hunter3").result);
  const auto again = Caller(*server).log_in(login);
  EXPECT_EQ(again.user_id, made.user_id);
  EXPECT_EQ(again.editor, made.editor);
  EXPECT_EQ(again.silver, made.silver + 100) << "the tutorial pays once";
}

TEST_F(StandIn, ANewAccountIsFitForTheTours) {
  const auto made = Caller(*server).register_as("ann@example.org", "Ann");
  const protocol::CardRecord& offered = made.shop.cards_array.cards.at(0);
  const protocol::CardRecord& owned = made.editor.cards_array.cards.at(0);
  EXPECT_TRUE(offered.avail <= made.level && offered.silver <= made.silver && offered.gold <= made.gold);
  EXPECT_TRUE(offered.id == owned.id && offered.level == owned.level);
  EXPECT_TRUE(made.editor.magic_array.magic_in_deck.contains(1));
  EXPECT_LE(made.editor.cards_array.count_in_deck, made.cards_count_in_deck);
  EXPECT_TRUE(made.tutorial_battle_flag == 1 && made.tutorial_shop_flag == 1);
}

TEST_F(StandIn, TakenAndReservedNamesAreRefusedAndLeaveNothingBehind) {
  Caller caller(*server);
  const int first = caller.register_as("ann@example.org", "Ann").user_id;
  // The pairs cover a login and a nick that differ from Ann's only in case, a blank nick, two
  // reserved nicks and a reserved login.
  for (const auto& [login, nick] : {std::pair{"ANN@example.org", "Other"},
                                    {"b@example.org", "ann"},
                                    {"b@example.org", " "},
                                    {"b@example.org", "Support"},
                                    {"b@example.org", "Guest9"},
                                    {"guest12", "Bob"}}) {
    EXPECT_FALSE(caller.register_as(login, nick).result) << login << " " << nick;
  }
  EXPECT_FALSE(
      caller.ask<reply::CreateAccountResponse>(request::SetUserAccount{{"c@example.org", "Cy", "x"}}).result)
      << "only a guest is converted";
  EXPECT_EQ(caller.register_as("b@example.org", "Bob").user_id, first + 1);
}

TEST_F(StandIn, APasswordChangesOnlyOnTheConnectionThatGaveTheRightCode) {
  const int id = Caller(*server).register_as("ann@example.org", "Ann").user_id;
  const int other_id = Caller(*server).register_as("bob@example.org", "Bob").user_id;
  Caller ann(*server), thief(*server);
  const auto begin = [](Caller& caller) {
    caller.send(request::FogotRequest{.login = "ann@example.org", .ver = "1.2.5"});
  };
  const auto prove = [&](Caller& caller, const std::string& code) {
    return caller.ask<reply::FogotCodeResponse>(request::FogotCodeRequest{id, code}).result;
  };
  const auto change = [](Caller& caller, int whose) {
    return caller.ask<reply::ChangePasswordResponse>(request::ChangePasswordRequest{whose, "new", "new"})
        .result;
  };

  begin(thief);
  EXPECT_FALSE(change(thief, id));
  // The fourth try carries the right code from the letter and still fails, so the limit holds for
  // the code and not just for wrong input.
  for (int guess = 0; guess < 3; ++guess) EXPECT_FALSE(prove(thief, "guess"));
  EXPECT_FALSE(prove(thief, code_for(id))) << "three wrong guesses use the code up";

  begin(ann);
  EXPECT_TRUE(prove(ann, code_for(id)));
  EXPECT_FALSE(change(thief, id));
  // The proof covers one account on one connection and pays for one change: Bob's id is refused
  // here, and a second change for Ann is refused below.
  EXPECT_FALSE(change(ann, other_id));
  EXPECT_TRUE(change(ann, id));
  EXPECT_FALSE(change(ann, id));
  EXPECT_TRUE(ann.log_in("ann@example.org", "new").result);
}

TEST_F(StandIn, NewCodesOnNewConnectionsBuyNoMoreGuesses) {
  const int id = Caller(*server).register_as("ann@example.org", "Ann").user_id;
  const auto try_a_new_code = [&](bool right) {
    Caller caller(*server);
    caller.send(request::FogotRequest{.login = "ann@example.org", .ver = "1.2.5"});
    return caller.ask<reply::FogotCodeResponse>(request::FogotCodeRequest{id, right ? code_for(id) : "guess"})
        .result;
  };
  // Each round has a new connection and a new code, so a limit kept with either would never be
  // reached. After ten wrong guesses even the right code fails, until 900,000 ms have passed.
  for (int guess = 0; guess < 10; ++guess) try_a_new_code(false);
  EXPECT_FALSE(try_a_new_code(true));
  server->advance(1'800'000'000'000 + 15 * 60 * 1000);
  EXPECT_TRUE(try_a_new_code(true));
}

TEST_F(StandIn, TheLastLoginThatAConnectionMayTryIsStillAnswered) {
  Caller caller(*server);
  // The cap of 100 ends the loop if the connection is never closed. The twentieth refusal must
  // arrive before the closing, because log_in throws when there is no reply.
  int refusals = 0;
  while (caller.open() && refusals < 100) refusals += !caller.log_in("nobody").result;
  EXPECT_EQ(refusals, 20);
}

TEST_F(StandIn, BadInputGetsAnErrorOrAClosedLineAndDisturbsNobody) {
  Caller ann(*server), vandal(*server);
  ann.register_as("ann@example.org", "Ann");
  vandal.ask<reply::ServerError>(request::MakeRequest{});
  vandal.register_as("v@example.org", "Vandal");
  for (const char* body :
       {"", "[]", "{}", R"({"m":99,"f":"x"})", R"({"m":2,"f":"make_warrior","p":{"road":[]}})"}) {
    // The frames are well formed and only their bodies are bad, so the connection has to stay
    // usable from one round to the next. Bytes that are no frame close it.
    EXPECT_EQ(vandal.send_bytes(protocol::frame(body)).at(0).name(), "server_error") << body;
  }
  vandal.send_bytes("GET / HTTP/1.1");
  EXPECT_FALSE(vandal.open());

  server->advance(1'800'000'003'000);
  // No request is made here: the empty input just collects the check that the server sends of its
  // own accord once the clock has moved on 3,000 ms.
  EXPECT_EQ(ann.send_bytes("").at(0).as<reply::CheckConnection>().new_time, 1'800'000'003'000);
}

}  // namespace
}  // namespace quorin::server
