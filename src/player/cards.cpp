/*
 * Keeps the player's cards in two parallel lists, the working `editor` and the saved
 * `temp_editor`. An index is looked up in `editor` alone and then used on both, so whatever adds,
 * moves or removes a card must do the same to each list. Deck marks change in `editor` first;
 * saving copies that record over `temp_editor`, and no_save copies it back. Each change to a list
 * ends in a recount.
 */
#include "player/cards.h"

#include <algorithm>
#include <array>
#include <utility>

#include "player/magic.h"

namespace quorin::player {
namespace {

using protocol::CardRecord;
using protocol::CardsArray;

std::array<CardsArray*, 2> both_copies(User& USER) {
  return {&USER.editor.cards_array, &USER.temp_editor.cards_array};
}

// `card_repeat` is the number of other copies with the same `id`, whatever their level: three of a
// kind get 2 each. The totals need a full pass before the first card can be given its number.
void recount(CardsArray& array) {
  std::map<int, int> copies;
  for (const CardRecord& card : array.cards) ++copies[card.id];
  for (CardRecord& card : array.cards) card.card_repeat = copies[card.id] - 1;
  array.count_in_deck = static_cast<int>(std::ranges::count(array.cards, true, &CardRecord::in_deck));
}

// The place depends on `id`, `level`, `avail` and `weight` but not on `in_deck`, so both lists put
// the card at the same index. `avail` is compared before `weight`: (1, 30) put among (0, 50), (1,
// 20), (1, 40) lands before (1, 40). With no such neighbour it goes to the end.
void insert_in_order(CardsArray& array, const CardRecord& card) {
  auto& cards = array.cards;
  auto place = std::ranges::find_if(
      cards, [&](const CardRecord& other) { return other.id == card.id && other.level == card.level; });
  if (place == cards.end()) {
    place = std::ranges::find_if(cards, [&](const CardRecord& other) {
      return std::pair(other.avail, other.weight) >= std::pair(card.avail, card.weight);
    });
  }
  cards.insert(place, card);
  recount(array);
}

// A bad index throws before the list changes. The returned card still carries its old
// `card_repeat`, which insert_in_order counts anew.
CardRecord take_out(CardsArray& array, std::size_t index) {
  CardRecord card = std::move(array.cards.at(index));
  array.cards.erase(array.cards.begin() + static_cast<std::ptrdiff_t>(index));
  recount(array);
  return card;
}

// Copies are matched by `real_id`, since their indexes may have shifted. A card that `before`
// lacks keeps the mark it arrived with.
void keep_deck_marks(CardsArray& array, const CardsArray& before) {
  for (CardRecord& card : array.cards) {
    const auto known = std::ranges::find(before.cards, card.real_id, &CardRecord::real_id);
    if (known != before.cards.end()) card.in_deck = known->in_deck;
  }
  recount(array);
}

void save_editor_array(User& USER) {
  USER.temp_editor = USER.editor;
}

}  // namespace

std::optional<std::size_t> index_of_card(const User& USER, int real_id) {
  const auto& cards = USER.editor.cards_array.cards;
  const auto card = std::ranges::find(cards, real_id, &CardRecord::real_id);
  if (card == cards.end()) return std::nullopt;
  return card - cards.begin();
}

void added_new_card_to_editor_cards_array(User& USER, const CardRecord& card) {
  // A `real_id` of 0 identifies no copy, so it skips the duplicate test.
  if (card.real_id != 0 && index_of_card(USER, card.real_id)) return;
  for (CardsArray* array : both_copies(USER)) insert_in_order(*array, card);
}

void delete_one_card_from_array(User& USER, std::size_t index) {
  for (CardsArray* array : both_copies(USER)) take_out(*array, index);
}

void rebild_one_card_array(User& USER, std::size_t index, const protocol::CardUpdate& record) {
  for (CardsArray* array : both_copies(USER)) {
    CardRecord& card = array->cards.at(index);
    // Taken from each list separately, because the two may disagree on `in_deck`. The values are
    // put back after write_into, whatever it wrote there.
    const CardRecord before = card;
    record.write_into(card);
    card.real_id = before.real_id;
    card.in_deck = before.in_deck;
    recount(*array);
  }
}

// The spent copy goes first and the survivor is looked up afterwards, because the removal shifts
// later indexes: with the spent card at 2, a survivor at 5 is now at 4. A missing survivor ends
// the work with the spent copy already removed.
void combine_cards(User& USER, int survivor_id, int spent_id, const protocol::CardUpdate& result) {
  if (const auto spent = index_of_card(USER, spent_id)) delete_one_card_from_array(USER, *spent);
  const auto survivor = index_of_card(USER, survivor_id);
  if (!survivor) return;
  rebild_one_card_array(USER, *survivor, result);
  for (CardsArray* array : both_copies(USER)) insert_in_order(*array, take_out(*array, *survivor));
}

void take_collection(User& USER, const protocol::EditorRecord& owned) {
  // A battle's reward comes before its result, with the magic already refilled.
  const bool refilled = !std::exchange(USER.used_magic, {}).empty();
  // Each copy takes the server's record whole and then gets back its own marks from `before`.
  // After a battle with casts the server's places stand, since the old ones would undo the refill.
  for (protocol::EditorRecord* copy : {&USER.editor, &USER.temp_editor}) {
    const protocol::EditorRecord before = std::exchange(*copy, owned);
    keep_deck_marks(copy->cards_array, before.cards_array);
    if (!refilled) magic::keep_places(copy->magic_array, before.magic_array);
  }
}

// The deck rule is tested before the ownership rule, so a sole card that is in the deck gives
// `last_in_deck`. One list is enough to refuse: a card alone in the saved deck is kept even if the
// edited deck holds three.
KeptFromSale kept_from_sale(const User& USER, int real_id) {
  for (const CardsArray* copy : {&USER.temp_editor.cards_array, &USER.editor.cards_array}) {
    const auto card = std::ranges::find(copy->cards, real_id, &CardRecord::real_id);
    if (card != copy->cards.end() && card->in_deck && copy->count_in_deck <= 1)
      return KeptFromSale::last_in_deck;
  }
  return USER.temp_editor.cards_array.cards.size() <= 1 ? KeptFromSale::last_owned : KeptFromSale::no;
}

void save_card_deck_client(User& USER, std::size_t index, bool in_deck) {
  USER.editor.cards_array.cards.at(index).in_deck = in_deck;
  recount(USER.editor.cards_array);
}

// The saved copy is replaced before the request is even returned, so no_save can't bring back the
// earlier deck after this call.
protocol::request::SaveDeck save_cards(User& USER) {
  save_editor_array(USER);
  protocol::request::SaveDeck request;
  for (const CardRecord& card : USER.editor.cards_array.cards) {
    if (card.in_deck) request.selected.push_back(card.real_id);
  }
  return request;
}

protocol::request::SaveMagic save_magic(User& USER) {
  save_editor_array(USER);
  protocol::request::SaveMagic request;
  // Only the ids are listed, not their places: with places 1 and 3 filled, the request has two
  // entries.
  for (const auto& [place, magic] : USER.editor.magic_array.magic_in_deck) {
    request.selected.push_back(magic.magic_id);
  }
  return request;
}

void no_save(User& USER) {
  USER.editor = USER.temp_editor;
}

}  // namespace quorin::player
