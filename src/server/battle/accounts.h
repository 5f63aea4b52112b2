// What battles ask of the rest of the server: decks, purses and connections.
#pragma once

#include "protocol/message.h"
#include "server/battle/army.h"
#include "server/battle/outcome.h"

namespace quorin::server::battle {

// How far a player has come.
struct Progress {
  int level = 1;
  int current_exp = 0;  // Gathered within that level.
  int max_exp = 0;
  int silver = 0;
  int gold = 0;
  int rating = 0;
  int cards_count_in_deck = 0;
  int company_level = 1;  // The highest campaign level that is open.
};

class Accounts {
 public:
  virtual ~Accounts() = default;

  virtual Loadout loadout(int user_id) = 0;
  virtual Progress progress(int user_id) = 0;
  // `opponent_id` is 0 for the computer.
  virtual bool is_friend(int user_id, int opponent_id) = 0;

  // Empties the first magic place that holds the kind.
  virtual void spend_magic(int user_id, int magic_id) = 0;
  // In one transaction: pays each player, moves one copy of each `used_magic` that is in stock to his first
  // empty magic place, and records the battle.
  virtual void settle(const Outcome& outcome, const BySide<Spoils>& spoils) = 0;
  // Pays the player, whose Play button starts ordinary battles from now on.
  virtual void end_tutorial(int user_id, const Spoils& spoils) = 0;

  // Does nothing when the player is not connected.
  virtual void send(int user_id, const protocol::Message& message) = 0;
};

}  // namespace quorin::server::battle
