/*
 * Moves magic between stock and the numbered places of the deck. A record's `count` covers only
 * what is in stock, so placing a copy takes one off and returning it adds one. Editor moves touch
 * the working copy alone, while purchases, casts and refills are applied to both copies, each by
 * its own stock and places. During a battle remove_magic_card empties places, and
 * rebild_after_battle fills them again from the kinds cast.
 */
#include "player/magic.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorin::player::magic {
namespace {

using protocol::MagicArray;
using protocol::MagicRecord;

std::array<MagicArray*, 2> both_copies(User& USER) {
  return {&USER.editor.magic_array, &USER.temp_editor.magic_array};
}

// Null if the kind has no record. The pointer is good only until `cards` gains or loses an
// element.
MagicRecord* owned(MagicArray& array, int magic_id) {
  const auto record = std::ranges::find(array.cards, magic_id, &MagicRecord::magic_id);
  return record == array.cards.end() ? nullptr : &*record;
}

std::optional<int> free_place(const MagicArray& array) {
  for (int pos = 1; pos <= MagicArray::places; ++pos) {
    if (!array.magic_in_deck.contains(pos)) return pos;
  }
  return std::nullopt;
}

std::optional<int> place_holding(const MagicArray& array, int magic_id) {
  for (const auto& [pos, record] : array.magic_in_deck) {
    if (record.magic_id == magic_id) return pos;
  }
  return std::nullopt;
}

// Both tests come before any change, so a refusal leaves stock and places as they were. The copy
// in the deck keeps the `count` of that moment; the live stock is in `cards`.
Placing place_from_stock(MagicArray& array, MagicRecord& record) {
  if (record.count <= 0) return Placing::no_stock;
  const auto pos = free_place(array);
  if (!pos) return Placing::no_place;
  --record.count;
  array.magic_in_deck[*pos] = record;
  return Placing::placed;
}

void return_to_stock(MagicArray& array, const MagicRecord& held) {
  if (MagicRecord* record = owned(array, held.magic_id)) ++record->count;
}

}  // namespace

Placing add_to_in_deck(User& USER, std::size_t index) {
  MagicArray& array = USER.editor.magic_array;
  return place_from_stock(array, array.cards.at(index));
}

bool remove_from_in_deck(User& USER, int pos) {
  MagicArray& array = USER.editor.magic_array;
  // For a place that holds nothing, extract gives an empty handle and changes nothing.
  const auto held = array.magic_in_deck.extract(pos);
  if (!held) return false;
  return_to_stock(array, held.mapped());
  return true;
}

void added_new_card_to_editor_cards_array(User& USER, const MagicRecord& bought) {
  for (MagicArray* array : both_copies(USER)) {
    // A known kind gains exactly one, whatever `bought.count` says; a new kind starts with the
    // count it brings.
    if (MagicRecord* record = owned(*array, bought.magic_id)) ++record->count;
    else array->cards.push_back(bought);
  }
}

void remove_magic_card(User& USER, int magic_id) {
  for (MagicArray* array : both_copies(USER)) {
    if (const auto pos = place_holding(*array, magic_id)) array->magic_in_deck.erase(*pos);
    // Another place may hold the same kind, and its record must then stay even with a stock of 0,
    // or return_to_stock would find nothing to add to.
    if (place_holding(*array, magic_id)) continue;
    std::erase_if(array->cards, [&](const MagicRecord& record) {
      return record.magic_id == magic_id && record.count == 0;
    });
  }
}

void rebild_after_battle(User& USER, const std::vector<int>& used_magic) {
  for (MagicArray* array : both_copies(USER)) {
    for (const int magic_id : used_magic) {
      // A kind listed twice is replaced twice if it can be; with one in stock, the second attempt
      // changes nothing.
      if (MagicRecord* record = owned(*array, magic_id)) place_from_stock(*array, *record);
    }
  }
}

void keep_places(MagicArray& array, const MagicArray& before) {
  // Everything goes back to stock first, so that `count` is the full total to share out. With 2 in
  // stock and 1 placed it becomes 3; if `before` had the kind in places 1 and 4, both are filled
  // and 1 remains.
  for (const auto& [pos, held] : std::exchange(array.magic_in_deck, {})) return_to_stock(array, held);
  for (const auto& [pos, held] : before.magic_in_deck) {
    MagicRecord* record = owned(array, held.magic_id);
    if (!record || record->count <= 0) continue;
    --record->count;
    array.magic_in_deck[pos] = held;
  }
}

}  // namespace quorin::player::magic
