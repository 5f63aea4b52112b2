// A community on a virtual clock, with three players and an inbox for each.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

#include "protocol/frame.h"
#include "server/community/community.h"
#include "server/community/text.h"

namespace quorin::server {

// The fixture is itself the Players that its Community asks for accounts and sends through, so a
// test can set up accounts and read results in the fields below. Googletest builds a new one for
// each test, with an empty database.
class Town : public testing::Test, public Players {
 protected:
  static constexpr int ann = 3;
  static constexpr int bob = 4;
  static constexpr int yana = 5;
  static constexpr std::int64_t day = 24 * 60 * 60;

  Town() {
    // Dates and times are printed in local time, so the zone is fixed to make them the same on
    // every machine.
    setenv("TZ", "UTC", 1);
    tzset();
    for (const char* name : {"Ann Lee", "Bob", "Яна"}) enrol(name);
  }

  int enrol(const std::string& name) {
    // Ids follow the order of enrolment from 3 on, so the constants above hold as long as the
    // constructor enrols those three names first. The next player gets 6.
    const int id = ann + static_cast<int>(accounts.size());
    accounts[id] = {id, name, 1, 30, 100, 7, clock};
    return id;
  }

  template <class Request>
  void tell(int player, const Request& request) {
    // Fails if the community does not take the request as its own. ASSERT_TRUE returns from the
    // function, which is why this one is void.
    ASSERT_TRUE(community.handle(player, protocol::Message::of(request)));
  }

  // Takes the replies of one kind out of a player's inbox.
  template <class Reply>
  std::vector<Reply> take(int player) {
    std::vector<Reply> taken;
    // The predicate collects and removes in one pass, and messages of other kinds keep their
    // order.
    std::erase_if(inbox[player], [&](const protocol::Message& message) {
      if (message.name() == Reply::reply) taken.push_back(message.as<Reply>());
      return message.name() == Reply::reply;
    });
    return taken;
  }

  // Sends a request that has exactly one answer.
  template <class Reply, class Request>
  Reply ask(int player, const Request& request) {
    // Drops older replies of this kind, so that the count below covers this request alone.
    take<Reply>(player);
    tell(player, request);
    const std::vector<Reply> replies = take<Reply>(player);
    EXPECT_EQ(replies.size(), 1U);
    return replies.at(0);
  }

  void fight(int winner, int loser, int seconds = 200, int campaign_level = 0) {
    const auto fighter = [&](int id) {
      // The test with find comes first because accounts[id] would create an account for the bot.
      return FinishedBattle::Fighter{id, find(id) ? accounts[id].name : "Old Oak"};
    };
    community.record_battle({fighter(winner), fighter(loser), seconds, campaign_level});
  }

  std::int64_t now() const override { return clock; }

  std::optional<Player> find(int id) override {
    return accounts.contains(id) ? std::optional(accounts[id]) : std::nullopt;
  }

  std::vector<Player> all() override {
    std::vector<Player> players;
    for (const auto& [id, player] : accounts) players.push_back(player);
    return players;
  }

  std::vector<NamedPlayer> named(std::string_view folded, int limit) override {
    std::vector<NamedPlayer> found;
    for (const auto& [id, player] : accounts)
      if (fold_case(player.name).starts_with(folded)) found.push_back({id, player.name});
    // Sorting before cutting puts an exact match first, since it is a beginning of all the others.
    std::ranges::sort(found, {}, [](const NamedPlayer& player) { return fold_case(player.name); });
    found.resize(std::min<std::size_t>(found.size(), limit));
    return found;
  }

  // The balance is not checked here, so that is left to the caller.
  void take_gold(int id, int amount) override { accounts[id].gold -= amount; }

  std::optional<protocol::BonusCard> grant(int id, protocol::BonusType type, int amount) override {
    // Throws before anything is noted, so a failed grant leaves granted as it was.
    if (granting_fails) throw std::runtime_error("disk full");
    granted[id][type] += amount;
    if (type < protocol::BonusType::card) return std::nullopt;
    return protocol::BonusCard{1, "prize"};
  }

  std::vector<int> online() override {
    std::vector<int> ids;
    for (const auto& [id, player] : accounts)
      if (!away.contains(id)) ids.push_back(id);
    return ids;
  }

  // Framing throws for a message that is too long, so every test also watches the lengths.
  void send(int id, const protocol::Message& message) override {
    // The body is parsed again from its framed text, so tests read what a client would.
    const std::string body = protocol::frame(message.text()).substr(protocol::header_size);
    if (!away.contains(id)) inbox[id].push_back(protocol::Message::parse(body));
  }

  void send_holdings(int id, protocol::BonusType) override { ++holdings_sent[id]; }

  std::int64_t clock = 1'773'565'500;  // 15 March 2026, 09:05.
  std::map<int, Player> accounts;
  std::set<int> away;
  std::map<int, std::vector<protocol::Message>> inbox;
  std::map<int, std::map<protocol::BonusType, int>> granted;
  std::map<int, int> holdings_sent;
  bool granting_fails = false;
  Database db{":memory:"};
  // Declared last because it refers to the database and the fixture: it is built after the other
  // fields and destroyed before them.
  Community community{db, *this};
};

}  // namespace quorin::server
