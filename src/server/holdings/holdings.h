// What each player owns: copies of cards, a stock of magic, and the deck made of them.
#pragma once

#include "protocol/collection.h"
#include "server/storage/database.h"

namespace quorin::server {

struct Copy {
  int real_id = 0;
  int kind = 0;
  int level = 1;
  bool in_deck = false;
};

class Holdings {
 public:
  // More would not fit the login reply's frame.
  static constexpr int most_cards = 125;

  // Creates its tables where they are missing.
  explicit Holdings(Database& db);

  void give_starter_set(int player);
  protocol::EditorRecord collection(int player);

  bool is_full(int player);
  int card_count(int player);
  int deck_count(int player);
  // The new copy's `real_id`; nothing when the collection is full.
  std::optional<int> add_card(int player, int kind, int level);
  void add_magic(int player, int kind, int count);

  // Nothing unless the player owns that copy.
  std::optional<Copy> find_card(int player, int real_id);
  void set_level(const Copy& copy, int level);
  void remove_card(const Copy& copy);

  // Puts into the deck the copies that are still there, and leaves out any that have gone; whether none had.
  // Throws, and changes nothing, for a copy of another player's.
  bool save_deck(int player, const std::vector<int>& real_ids);
  // False, and changes nothing, when it names magic that the player does not have.
  bool save_magic(int player, const std::vector<int>& kinds);

  // Uses up the first card of that kind in the deck's places.
  void spend_magic(int player, int kind);
  // Moves one from the stock into the first empty place, if there are both; whether there were.
  bool place_magic(int player, int kind);

 private:
  Database& db_;
};

}  // namespace quorin::server
