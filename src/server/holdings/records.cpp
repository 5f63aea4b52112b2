/*
 * Turns catalogue entries into the records sent to clients, and keeps no state of its own. The
 * shop and the players' collections go through the same functions, so a kind is described alike in
 * both. What belongs to a single owned copy, such as its `real_id` and whether it is in the deck,
 * is left for `Holdings::collection` to fill in.
 */
#include "server/holdings/records.h"

namespace quorin::server {

using std::string;

// Only the stats follow the level; price and weight are the kind's own. Its `deck_id` must name a
// deck in the catalogue, as the lookup is not checked.
protocol::CardRecord card_record(const catalogue::Card& kind, int level) {
  const catalogue::Stats stats = kind.stats_at(level);
  const catalogue::Words deck = catalogue::find_deck(kind.deck_id)->name;
  // Braced initialization refuses an implicit conversion from int to double, hence the cast.
  const auto real = [](int number) { return static_cast<double>(number); };
  return {
      .id = kind.id,
      .file = string(kind.file),
      .deck_id = kind.deck_id,
      .type_card = static_cast<int>(kind.type),
      .level = level,
      .avail = kind.avail,
      .weight = real(kind.weight()),
      .name = string(kind.name.en),
      .card_rus_name = string(kind.name.ru),
      .en_deck_name = string(deck.en),
      .ru_deck_name = string(deck.ru),
      .desc = {string(kind.desc.en), string(kind.desc.ru)},
      .second_type = static_cast<int>(kind.attack_type),
      .armor_type = static_cast<int>(kind.armor_type),
      .attack = real(stats.attack),
      .armor = real(stats.armor),
      .health = real(stats.health),
      .time_for_born = real(stats.time_for_born),
      .radius = real(stats.radius),
      .speed = real(stats.speed),
      .shoot_speed = stats.shoot_speed,
      .silver = kind.price.silver,
      .gold = kind.price.gold,
  };
}

// A player has one record of each kind, so the kind's id serves as the record's.
protocol::MagicRecord magic_record(const catalogue::Magic& kind, int count) {
  return {
      .id = kind.id,
      .magic_id = kind.id,
      .count = count,
      .file = string(kind.file),
      .name = string(kind.name.en),
      .rus_name = string(kind.name.ru),
      .desc = {string(kind.desc.en), string(kind.desc.ru)},
      .index = kind.index,
      .index_of_damage = kind.index_of_damage(),
      .damage_type = static_cast<int>(kind.reach),
      .silver = kind.price.silver,
      .gold = kind.price.gold,
  };
}

std::vector<protocol::DeckRecord> deck_records() {
  std::vector<protocol::DeckRecord> decks;
  for (const auto& deck : catalogue::decks()) {
    // Filled by position: the English and Russian names have the same type, so swapping them would
    // still compile.
    decks.push_back({deck.id, string(deck.name.en), string(deck.name.ru), string(deck.file)});
  }
  return decks;
}

// Lists every kind, locked ones too, since `Trade` checks the level on purchase. Cards at level 1
// and magic in ones match what a purchase adds.
protocol::ShopRecord shop_record() {
  protocol::ShopRecord shop;
  for (const auto& kind : catalogue::cards()) shop.cards_array.cards.push_back(card_record(kind, 1));
  for (const auto& kind : catalogue::magics()) shop.magic_array.cards.push_back(magic_record(kind, 1));
  for (const auto& buster : catalogue::busters())
    shop.buster.push_back({buster.id, buster.gold, string(buster.desc)});
  shop.decks_array = deck_records();
  return shop;
}

}  // namespace quorin::server
