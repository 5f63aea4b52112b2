// The bookkeeping of the player's warrior and turret cards.
//
// The working copy and the saved copy list the same cards at the same indexes, and differ only in which are
// marked as in the deck. After each operation `card_repeat` and `count_in_deck` match the cards in both.
#pragma once

#include "player/user.h"
#include "protocol/editor.h"

namespace quorin::player {

inline constexpr int max_card_level = 10;

// Where a copy is in the collection.
std::optional<std::size_t> index_of_card(const User& USER, int real_id);

// Before the copies of its kind and level, or else where `avail` and `weight` put it. A copy that is held
// already, as when a reply comes twice, is not added again.
void added_new_card_to_editor_cards_array(User& USER, const protocol::CardRecord& card);
void delete_one_card_from_array(User& USER, std::size_t index);
// Gives a copy what `record` holds of its level and figures. It keeps its identity, its place, its deck
// marks and every key that `record` lacks.
void rebild_one_card_array(User& USER, std::size_t index, const protocol::CardUpdate& record);
// One copy is spent, and the other becomes `result` and moves to its new place. Either may be gone already.
void combine_cards(User& USER, int survivor_id, int spent_id, const protocol::CardUpdate& result);

// The server has changed the collection and sent the whole of it. What is owned is the server's to say, but
// each copy keeps its own deck: an edit may be unsaved, or its request still on the way.
void take_collection(User& USER, const protocol::EditorRecord& owned);

// A battle needs a card in the deck, so a copy is kept from sale when it is the last card of the saved deck,
// which is the one the server holds, or of the deck being edited, which a save would leave empty, or the last
// card of all.
enum class KeptFromSale { no, last_in_deck, last_owned };
KeptFromSale kept_from_sale(const User& USER, int real_id);

// Moves a card into or out of the deck, in the working copy alone.
void save_card_deck_client(User& USER, std::size_t index, bool in_deck);

// These two commit the whole working copy, and give the request that tells the server.
[[nodiscard]] protocol::request::SaveDeck save_cards(User& USER);
[[nodiscard]] protocol::request::SaveMagic save_magic(User& USER);
// Reverts the whole working copy.
void no_save(User& USER);

}  // namespace quorin::player
