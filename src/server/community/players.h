// What the community asks of the rest of the server: accounts, their purses and their connections.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/achievements.h"

namespace quorin::server {

// An account. Its id lies above those of the bot and of support (protocol/users.h).
struct Player {
  int id = 0;
  std::string name;  // Not escaped.
  int level = 1;
  int current_exp = 0;
  int max_exp = 0;
  int gold = 0;
  std::int64_t registered = 0;  // Seconds since the epoch.
};

struct NamedPlayer {
  int id = 0;
  std::string name;  // Not escaped.
};

class Players {
 public:
  virtual ~Players() = default;

  // Seconds since the epoch.
  virtual std::int64_t now() const = 0;

  virtual std::optional<Player> find(int id) = 0;
  // Throws when there is none.
  Player get(int id) {
    auto player = find(id);
    if (!player) throw std::out_of_range("there is no such player");
    return *player;
  }
  virtual std::vector<Player> all() = 0;
  // Those whose name, its case folded (`fold_case`), begins with `folded`: in the order of the folded names,
  // `limit` at most. Costs the same however many players there are.
  virtual std::vector<NamedPlayer> named(std::string_view folded, int limit) = 0;

  // These two write to the community's database, inside its transaction, and send nothing.
  virtual void take_gold(int id, int amount) = 0;
  // Chooses the card or magic, where the reward is one, and returns its picture.
  virtual std::optional<protocol::BonusCard> grant(int id, protocol::BonusType type, int amount) = 0;

  virtual std::vector<int> online() = 0;
  // Does nothing for a player who is away.
  virtual void send(int id, const protocol::Message& message) = 0;
  // Another player's words, which may be dropped while the player's line is busy.
  virtual void relay(int id, const protocol::Message& message) { send(id, message); }
  // The same to everyone online but the author.
  virtual void relay_to_all(const protocol::Message& message, int author) {
    for (const int id : online())
      if (id != author) relay(id, message);
  }
  // Pushes what `grant` has changed: the money, or the collection.
  virtual void send_holdings(int id, protocol::BonusType changed) = 0;
};

}  // namespace quorin::server
