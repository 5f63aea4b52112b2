// What one connection may make the server do: searches, unread replies and chat lines heard by many.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "protocol/chat.h"
#include "protocol/link.h"
#include "protocol/users.h"
#include "server/realm.h"
#include "server/stand_in.h"

namespace quorin::server {
namespace {

constexpr std::int64_t start_ms = 1'800'000'000'000;

// A logged-in connection of an account made behind the door, which reads only when asked.
class Player {
 public:
  Player(Server& server, const std::string& address) : server_(server), id_(server.connect(address)) {
    // The account is made directly in the realm, so the limits on new guests do not get in the way
    // of a large crowd. The credentials returned are then used for an ordinary login.
    const auto [account, credentials] = server.realm().accounts.create_guest(0);
    protocol::Login login;
    login.ver = "1.2.5";
    login.login_data = {credentials.login, credentials.password};
    send(login);
    // Drops the replies to the login, so that the next read begins with the answer to the test's
    // own request.
    read();
  }

  void send(const auto& record) { server_.receive(id_, protocol::frame(Message::of(record).text())); }

  std::vector<Message> read() {
    frames_.feed(server_.take_output(id_));
    std::vector<Message> messages;
    while (const auto body = frames_.next()) messages.push_back(Message::parse(*body));
    return messages;
  }

  // Looks into the server's own record of the connection, and throws if the server no longer has
  // it.
  const Connection& connection() const { return server_.realm().connections.all.at(id_); }

 private:
  Server& server_;
  ConnectionId id_;
  protocol::FrameReader frames_;
};

class Demands : public StandIn {
 protected:
  void make_accounts(int count) {
    for (int n = 0; n < count; ++n) server->realm().accounts.create_guest(0);
  }
};

TEST_F(Demands, ASearchRunsOneQueryThroughAnIndexHoweverManyAccountsThereAre) {
  Player searcher(*server, "10.0.0.1");
  const auto search = [&] {
    // The work is counted as the difference of two readings around one request, so what the logins
    // and new accounts cost stays out of it.
    const Work before = server->realm().db.work();
    searcher.send(request::UserSearching{"guest1"});
    const auto found = searcher.read().at(0).as<reply::UserSearchingResponse>();
    const Work after = server->realm().db.work();
    // A guest is named after his id, and the id must begin with the 1 searched for: id 17 gives
    // "Guest1" and "7", while id 21 would give "Guest11" and not match "Guest21".
    EXPECT_EQ(found.data.at(0).user_name, "Guest1" + std::to_string(found.data.at(0).user_id).substr(1));
    return std::pair(after.statements - before.statements, after.scanned_rows - before.scanned_rows);
  };
  make_accounts(40);
  const auto few = search();
  make_accounts(400);
  // Eleven times as many accounts made, yet both the statements and the scanned rows must be equal
  // to those of the first search.
  EXPECT_EQ(search(), few);
  EXPECT_EQ(few.second, 0) << "no table is read whole";
}

TEST_F(Demands, SearchesBeyondAPersonsPaceAreRefusedAndTheListKept) {
  Player searcher(*server, "10.0.0.1");
  const auto answered = [&](int searches) {
    int found = 0;
    for (int n = 0; n < searches; ++n) {
      searcher.send(request::UserSearching{fmt::format("guest{}", n)});
      for (const Message& answer : searcher.read())
        if (answer.name() == reply::UserSearchingResponse::reply)
          found += answer.as<reply::UserSearchingResponse>().result;
    }
    return found;
  };
  EXPECT_EQ(answered(24), 20) << "a name typed at once";
  // The 20 allowed at once are used up by now, so the four that succeed next are what one second
  // has given back.
  server->advance(start_ms + 1000);
  EXPECT_EQ(answered(6), 4) << "then four letters a second";
}

TEST_F(Demands, AConnectionThatDoesNotReadIsServedNoFurtherAndHoldsLittle) {
  Player reader(*server, "10.0.0.1"), hoarder(*server, "10.0.0.2");
  // Five lines in the chat, so that each LoadFirst5Messages later brings five replies.
  for (int n = 0; n < 5; ++n) reader.send(request::SendMessage{fmt::format("line {}", n), 1});
  server->advance(start_ms + 10'000);
  // Empties the hoarder's output, so that what waits later comes from the burst alone.
  hoarder.read();

  std::string burst;
  for (int n = 0; n < 480; ++n) burst += protocol::frame(Message::of(request::LoadFirst5Messages{}).text());
  const std::int64_t statements = server->realm().db.work().statements;
  server->receive(hoarder.connection().id, burst);
  const std::int64_t served = server->realm().db.work().statements - statements;
  // Thirty seconds in steps of 100 ms, without a read, give the server 300 chances to go on with
  // the burst wrongly.
  for (std::int64_t now = start_ms + 10'000; now < start_ms + 40'000; now += 100) server->advance(now);
  EXPECT_LT(served, 100) << "a few requests, until their replies wait: each takes a few statements";
  EXPECT_EQ(server->realm().db.work().statements - statements, served) << "and nothing while they wait";
  EXPECT_LT(hoarder.connection().output.waiting_bytes(), 64'000);

  std::size_t lines = 0;
  // Ends at 2400 lines, five for each of 480 requests, or after 960 s on the server's clock, so a
  // connection that is never served again fails the check instead of looping for ever.
  for (std::int64_t now = start_ms + 40'000; lines < 480 * 5 && now < start_ms + 1'000'000; now += 100) {
    server->advance(now);
    for (const Message& message : hoarder.read()) lines += message.name() == reply::SendMessage::reply;
  }
  EXPECT_EQ(lines, 480U * 5) << "reading, it is served again";
}

TEST_F(Demands, AChatLineIsFramedOnceForAllWhoHearIt) {
  std::vector<std::unique_ptr<Player>> crowd;
  for (int n = 0; n < 300; ++n)
    crowd.push_back(std::make_unique<Player>(*server, fmt::format("10.0.{}.{}", n / 200, n % 200)));
  // Taken after all 300 have logged in, so the frames of their arrival are not counted. Framing
  // the line for each hearer would add about 300.
  const std::int64_t framed = server->realm().connections.framed;
  crowd[0]->send(request::SendMessage{"hello all", 1});
  EXPECT_LE(server->realm().connections.framed - framed, 2) << "its answer, and the line for the others";
  for (const auto& player : crowd) {
    const auto heard = player->read();
    // The space travels as a plus sign in the message text, hence "hello+all". The sender is in
    // the crowd too and must find the line among his own replies.
    EXPECT_TRUE(std::ranges::any_of(
        heard, [](const Message& m) { return m.text().find("hello+all") != std::string::npos; }));
  }
}

}  // namespace
}  // namespace quorin::server
