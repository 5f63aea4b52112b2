/*
 * Keeps each player's cards, stock of magic and placed magic in three SQLite tables, and reads
 * them back as protocol records. A copy of a card is one row, and being in the deck is a flag on
 * it. Magic is counted by kind instead: placing a piece takes one off the stock and adds a row to
 * the places, so a player owns the stock and the places together. Saving magic therefore returns
 * the placed pieces to the stock before it places again, while spending one returns nothing.
 */
#include "server/holdings/holdings.h"

#include <algorithm>

#include "protocol/error.h"
#include "server/holdings/records.h"

namespace quorin::server {
namespace {

// AUTOINCREMENT never hands out the `real_id` of a deleted card again, so an old id held by a
// client finds nothing, not some newer card. `save_deck` relies on this to tell a card that has
// gone from one that belongs to somebody else.
constexpr const char* schema = R"(
  CREATE TABLE IF NOT EXISTS cards (
    real_id INTEGER PRIMARY KEY AUTOINCREMENT,
    player  INTEGER NOT NULL,
    kind    INTEGER NOT NULL,
    level   INTEGER NOT NULL,
    in_deck INTEGER NOT NULL DEFAULT 0
  );
  CREATE INDEX IF NOT EXISTS cards_by_player ON cards (player);
  CREATE TABLE IF NOT EXISTS magic_stock (
    player INTEGER NOT NULL,
    kind   INTEGER NOT NULL,
    count  INTEGER NOT NULL CHECK (count >= 0),
    PRIMARY KEY (player, kind)
  );
  CREATE TABLE IF NOT EXISTS magic_places (
    player INTEGER NOT NULL,
    place  INTEGER NOT NULL,
    kind   INTEGER NOT NULL,
    PRIMARY KEY (player, place)
  );
)";

// The tours count on the shop's first card being the collection's first, and on magic in the first place.
constexpr int starter_deck[] = {1, 2, 2, 3, 4, 4, 5, 6};
constexpr int starter_spare = 5;
constexpr int starter_magic[] = {5, 1};
constexpr int starter_magic_count = 3;

}  // namespace

Holdings::Holdings(Database& db) : db_(db) {
  db_.script(schema);
}

// The update puts every card the player has by then into the deck, so the spare has to be added
// after it. The result is eight cards in the deck and one outside. Of each starter magic three are
// stocked and one is placed, which leaves two in stock, with kind 5 in place 1 and kind 1 in place
// 2.
void Holdings::give_starter_set(int player) {
  for (const int kind : starter_deck) add_card(player, kind, 1);
  db_.run("UPDATE cards SET in_deck = 1 WHERE player = ?", player);
  add_card(player, starter_spare, 1);
  for (const int kind : starter_magic) {
    add_magic(player, kind, starter_magic_count);
    place_magic(player, kind);
  }
}

protocol::EditorRecord Holdings::collection(int player) {
  protocol::EditorRecord all{.decks_array = deck_records()};
  auto& [cards, count_in_deck] = all.cards_array;
  for (Rows row =
           db_.query("SELECT kind, level, real_id, in_deck, count(*) OVER (PARTITION BY kind) FROM cards "
                     "WHERE player = ? ORDER BY real_id DESC",
                     player);
       row.next();) {
    // Every stored kind has to remain in the catalogue, since the lookup's result is dereferenced
    // as it is.
    protocol::CardRecord& card =
        cards.emplace_back(card_record(*catalogue::find_card(row.number(0)), row.number(1)));
    card.real_id = row.number(2);
    card.in_deck = row.number(3) != 0;
    // Counts the other copies of the same kind: with three copies owned, each of them says 2.
    card.card_repeat = row.number(4) - 1;
    count_in_deck += card.in_deck;
  }
  // The sort is stable, so cards of equal `avail` and `weight` stay as the query gave them, newest
  // first.
  std::ranges::stable_sort(cards, {}, [](const auto& card) { return std::pair(card.avail, card.weight); });

  // A kind stays listed while a place holds it, even with none in stock.
  for (Rows row = db_.query("SELECT kind, count FROM magic_stock WHERE player = ?1 AND (count > 0 OR kind IN "
                            "(SELECT kind FROM magic_places WHERE player = ?1)) ORDER BY rowid",
                            player);
       row.next();) {
    all.magic_array.cards.push_back(magic_record(*catalogue::find_magic(row.number(0)), row.number(1)));
  }
  // The join finds a stock row for each place because `place_magic` takes from that row first, and
  // no method here deletes one, even at zero. The count sent is what remains in stock, without the
  // placed pieces.
  for (Rows row = db_.query("SELECT place, kind, count FROM magic_places JOIN magic_stock USING (player, "
                            "kind) WHERE player = ?",
                            player);
       row.next();) {
    all.magic_array.magic_in_deck[row.number(0)] =
        magic_record(*catalogue::find_magic(row.number(1)), row.number(2));
  }
  return all;
}

bool Holdings::is_full(int player) {
  return card_count(player) >= most_cards;
}

int Holdings::card_count(int player) {
  return db_.number("SELECT count(*) FROM cards WHERE player = ?", player);
}

int Holdings::deck_count(int player) {
  return db_.number("SELECT count(*) FROM cards WHERE player = ? AND in_deck", player);
}

// The id is that of the last insert, so it must be read before anything else is inserted.
std::optional<int> Holdings::add_card(int player, int kind, int level) {
  if (is_full(player)) return std::nullopt;
  db_.run("INSERT INTO cards (player, kind, level) VALUES (?, ?, ?)", player, kind, level);
  return db_.last_id();
}

void Holdings::add_magic(int player, int kind, int count) {
  db_.run("INSERT INTO magic_stock VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET count = count + ?3", player,
          kind, count);
}

// Another player's copy looks the same as a missing one, because both ids must match.
std::optional<Copy> Holdings::find_card(int player, int real_id) {
  Rows row =
      db_.query("SELECT kind, level, in_deck FROM cards WHERE player = ? AND real_id = ?", player, real_id);
  if (!row.next()) return std::nullopt;
  return Copy{real_id, row.number(0), row.number(1), row.number(2) != 0};
}

// Neither the owner nor the level is checked here: the copy should come from `find_card`, and the
// caller keeps the level within `max_level`.
void Holdings::set_level(const Copy& copy, int level) {
  db_.run("UPDATE cards SET level = ? WHERE real_id = ?", level, copy.real_id);
}

void Holdings::remove_card(const Copy& copy) {
  db_.run("DELETE FROM cards WHERE real_id = ?", copy.real_id);
}

// Clears the deck and then flags each listed copy. With 7 owned and 8 already sold, 7 is flagged,
// the deck is committed and the result is false. An id listed twice just sets its flag twice.
bool Holdings::save_deck(int player, const std::vector<int>& real_ids) {
  Transaction transaction(db_);
  db_.run("UPDATE cards SET in_deck = 0 WHERE player = ?", player);
  bool all_there = true;
  for (const int real_id : real_ids) {
    if (db_.run("UPDATE cards SET in_deck = 1 WHERE player = ? AND real_id = ?", player, real_id) == 1)
      continue;
    // No row was the player's: if one exists all the same, it is another player's, and throwing
    // before the commit brings the old deck back.
    if (db_.number("SELECT count(*) FROM cards WHERE real_id = ?", real_id) != 0)
      throw protocol::Error("the deck holds another player's card");
    all_there = false;
  }
  transaction.commit();
  return all_there;
}

bool Holdings::save_magic(int player, const std::vector<int>& kinds) {
  Transaction transaction(db_);
  // Must come before the places are deleted, since it counts them: a stock of 2 with the kind in
  // two places becomes 4.
  db_.run(
      "UPDATE magic_stock SET count = count + (SELECT count(*) FROM magic_places "
      "WHERE player = ?1 AND kind = magic_stock.kind) WHERE player = ?1",
      player);
  db_.run("DELETE FROM magic_places WHERE player = ?", player);
  for (const int kind : kinds) {
    // Leaving without a commit restores both the old places and the stock.
    if (!place_magic(player, kind)) return false;
  }
  transaction.commit();
  return true;
}

// The stock was already reduced when the piece was placed. If no place holds the kind, `min` gives
// NULL and nothing is deleted.
void Holdings::spend_magic(int player, int kind) {
  db_.run(
      "DELETE FROM magic_places WHERE player = ?1 AND place = "
      "(SELECT min(place) FROM magic_places WHERE player = ?1 AND kind = ?2)",
      player, kind);
}

bool Holdings::place_magic(int player, int kind) {
  for (int place = 1; place <= protocol::MagicArray::places; ++place) {
    // An empty place has no row and reads as 0, so 0 cannot serve as a kind of magic.
    if (db_.number("SELECT kind FROM magic_places WHERE player = ? AND place = ?", player, place) != 0)
      continue;
    // Checks and takes in one statement: a changed row means that there was one to take.
    const bool in_stock =
        db_.run("UPDATE magic_stock SET count = count - 1 WHERE player = ? AND kind = ? AND count > 0",
                player, kind) == 1;
    if (in_stock) db_.run("INSERT INTO magic_places VALUES (?, ?, ?)", player, place, kind);
    return in_stock;
  }
  return false;
}

}  // namespace quorin::server
