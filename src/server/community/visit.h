// One piece of work done for one player: who he is, what the work may touch, and what it has to say.
#pragma once

#include <functional>

#include "server/community/players.h"
#include "server/storage/database.h"

namespace quorin::server {

// Messages wait here until the work is committed, so nobody hears of something that was then undone.
using Outbox = std::vector<std::function<void()>>;

struct Visit {
  int me;
  Database& db;
  Players& players;
  Outbox& outbox;

  template <class Reply>
  void tell(int player, Reply reply) const {
    post(&Players::send, player, std::move(reply));
  }

  template <class Reply>
  void relay(int player, Reply reply) const {
    post(&Players::relay, player, std::move(reply));
  }

  // To everyone online but this player.
  template <class Reply>
  void relay_to_others(Reply reply) const {
    outbox.push_back([&players = players, me = me, message = protocol::Message::of(std::move(reply))] {
      players.relay_to_all(message, me);
    });
  }

  template <class Reply>
  void answer(Reply reply) const {
    tell(me, std::move(reply));
  }

  // The same piece of work, going on for another player.
  Visit as(int player) const { return {player, db, players, outbox}; }

  // Whether the id is that of a player, the bot or support.
  bool exists(int user) const;
  bool is_online(int user) const;

  // The name by which this player knows a user; not escaped.
  std::string name_of(int user) const;

  // From now on this player knows the bot by the name that his client has sent.
  void name_the_bot(std::string_view escaped_name) const;

 private:
  // Hands the reply to `players` in that way once the work is committed.
  template <class Reply>
  void post(void (Players::*way)(int, const protocol::Message&), int player, Reply reply) const {
    outbox.push_back([&players = players, way, player, message = protocol::Message::of(std::move(reply))] {
      (players.*way)(player, message);
    });
  }
};

// The id of the user whom a battle's opponent id, or any other id, stands for.
int user_behind(int id);

}  // namespace quorin::server
