/*
 * Reads and writes the collection and the catalogue, and keeps track of which figures a card
 * arrived without. Reading a card fills `missing`, and writing leaves those figures out again. An
 * update also keeps its own text, so that `write_into` can read it a second time over a card that
 * is already filled.
 */
#include "protocol/collection.h"

#include <nlohmann/json.hpp>

namespace quorin::protocol {
namespace {

// The figures of a card's back are shown only where the record holds them.
template <class T>
void figure(Fields& f, std::string_view key, T& member, std::set<std::string, std::less<>>& missing) {
  // A figure without a key keeps its member's value and is only noted: without "radius", `radius`
  // stays 0 in a new record, but `holds("radius")` is false.
  if (f.reading() && !f.has(key)) missing.emplace(key);
  else if (!missing.contains(key)) f.optional(key, member);
}

}  // namespace

void CardRecord::fields(Fields& f) {
  // A card can be read into more than once. A name left from the last reading would make `figure`
  // pass over a key that has now arrived.
  if (f.reading()) missing.clear();
  f("id", id);
  f("file", file);
  f("deck_id", deck_id);
  f("type_card", type_card);
  f("level", level);
  f.optional("real_id", real_id);
  f.optional("in_deck", as_number(in_deck));
  f.optional("card_repeat", card_repeat);
  figure(f, "avail", avail, missing);
  f.optional("weight", weight);
  f.optional("name", name);
  f.optional("card_rus_name", card_rus_name);
  figure(f, "en_deck_name", en_deck_name, missing);
  figure(f, "ru_deck_name", ru_deck_name, missing);
  f.optional("desc", desc);
  f.optional("second_type", second_type);
  f.optional("armor_type", armor_type);
  figure(f, "attack", attack, missing);
  figure(f, "armor", armor, missing);
  figure(f, "health", health, missing);
  figure(f, "time_for_born", time_for_born, missing);
  figure(f, "radius", radius, missing);
  figure(f, "speed", speed, missing);
  figure(f, "shoot_speed", shoot_speed, missing);
  f.optional("silver", silver);
  f.optional("gold", gold);
}

void CardUpdate::fields(Fields& f) {
  // Only reading fills `source`, so an empty one marks a card made here.
  if (f.reading()) source = f.text();
  CardRecord::fields(f);
}

void CardUpdate::write_into(CardRecord& card) const {
  // Copies the whole record, `missing` included, since a card made here has no text to go by.
  if (source.empty()) return void(card = *this);
  // Taken before the reading below, which clears and refills the set. Say the card lacked attack
  // and radius, and the update brings attack but neither radius nor speed. Reading notes radius
  // and speed; speed was held before and is struck out, so only radius stays missing.
  const auto missing_before = card.missing;
  Fields::reader(nlohmann::json::parse(source)).value(card);
  // A figure stays missing only while the update does not bring it either.
  std::erase_if(card.missing, [&](const std::string& key) { return !missing_before.contains(key); });
}

void MagicRecord::fields(Fields& f) {
  f("id", id);
  f("file", file);
  f.optional("magic_id", magic_id);
  f.optional("count", count);
  f.optional("name", name);
  f.optional("rus_name", rus_name);
  f.optional("desc", desc);
  f.optional("index", index);
  f.optional("index_of_damage", index_of_damage);
  f.optional("damage_type", damage_type);
  f.optional("silver", silver);
  f.optional("gold", gold);
}

void DeckRecord::fields(Fields& f) {
  f("id", id);
  f("file", file);
  f.optional("name", name);
  f.optional("rus_name", rus_name);
}

void BusterRecord::fields(Fields& f) {
  f("buster_id", buster_id);
  f.optional("buster_price", buster_price);
  f.optional("buster_desc", buster_desc);
}

void CardsArray::fields(Fields& f) {
  f.optional("cards", cards);
  f.optional("count_in_deck", count_in_deck);
}

void MagicArray::fields(Fields& f) {
  f.optional("magic_in_deck", magic_in_deck);
  f.optional("cards", cards);
}

void EditorRecord::fields(Fields& f) {
  f("cards_array", cards_array);
  f("magic_array", magic_array);
  f.optional("decks_array", decks_array);
}

void ShopRecord::fields(Fields& f) {
  EditorRecord::fields(f);
  f.optional("buster", buster);
}

void Money::fields(Fields& f) {
  // The members are `std::optional`, which keeps a total of 0 apart from one that was not sent.
  f("gold", gold);
  f("silver", silver);
  f("need_popup", need_popup);
}

}  // namespace quorin::protocol
