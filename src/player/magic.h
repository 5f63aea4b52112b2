// The bookkeeping of the player's magic: the stock of each kind, and the deck's four places.
#pragma once

#include "player/user.h"

namespace quorin::player::magic {

// The editor's two moves, which change the working copy alone.
enum class Placing { placed, no_stock, no_place };
// From the stock of the owned record at `index` into the first free place.
Placing add_to_in_deck(User& USER, std::size_t index);
// From a place back to the stock; whether the place held anything.
bool remove_from_in_deck(User& USER, int pos);

// The rest change both copies.
void added_new_card_to_editor_cards_array(User& USER, const protocol::MagicRecord& bought);
// A cast has used up a copy in the deck. With the last copy goes the kind's record.
void remove_magic_card(User& USER, int magic_id);
// Replaces each kind cast from its stock, while stock and free places last.
void rebild_after_battle(User& USER, const std::vector<int>& used_magic);

// Shares out the magic of `array` between its stock and its places the way `before` had them.
void keep_places(protocol::MagicArray& array, const protocol::MagicArray& before);

}  // namespace quorin::player::magic
