// A player's collection and the shop's catalogue, as the login reply brings them.
#pragma once

#include <set>

#include "protocol/message.h"

namespace quorin::protocol {

struct Description {
  std::string en;
  std::string ru;

  void fields(Fields& f) {
    f.optional("en", en);
    f.optional("ru", ru);
  }
  bool operator==(const Description&) const = default;
};

// A warrior or turret card: one owned copy, or a kind on sale.
struct CardRecord {
  static constexpr int warrior = 1, turret = 2;

  int id = 0;       // The kind.
  int real_id = 0;  // The copy.
  std::string file;
  int deck_id = 0;
  int type_card = warrior;
  int level = 1;
  bool in_deck = false;
  int card_repeat = 0;  // How many other copies of the kind are owned.
  int avail = 1;        // The player's level from which it can be used.
  double weight = 0;    // Orders the cards of one `avail`.
  std::string name;
  std::string card_rus_name;
  std::string en_deck_name;
  std::string ru_deck_name;
  Description desc;
  int second_type = 0;  // The kind of attack.
  int armor_type = 0;
  double attack = 0;
  double armor = 0;
  double health = 0;
  double time_for_born = 0;
  double radius = 0;
  double speed = 0;
  double shoot_speed = 0;
  int silver = 0;  // The prices, for each level.
  int gold = 0;
  // The figures that the record arrived without, and that are not written either. One made here has them all.
  std::set<std::string, std::less<>> missing;

  bool holds(std::string_view figure) const { return !missing.contains(figure); }

  void fields(Fields& f);
  bool operator==(const CardRecord&) const = default;
};

// A card as a reply describes it, which changes only the keys that the reply holds. One that was made here
// rather than read holds every key.
struct CardUpdate : CardRecord {
  std::string source;  // The reply's own text.

  void fields(Fields& f);
  // Writes the keys into `card`; the others keep their values.
  void write_into(CardRecord& card) const;
};

struct MagicRecord {
  int id = 0;        // The owned record; in the shop, the kind.
  int magic_id = 0;  // The kind.
  int count = 0;     // In stock, outside the deck's places.
  std::string file;
  std::string name;
  std::string rus_name;
  Description desc;
  int index = 1;            // Its level badge.
  int index_of_damage = 1;  // -1 harms, 1 helps.
  int damage_type = 1;      // 1 one target, 2 all units.
  int silver = 0;
  int gold = 0;

  void fields(Fields& f);
  bool operator==(const MagicRecord&) const = default;
};

struct DeckRecord {
  int id = 0;
  std::string name;
  std::string rus_name;
  std::string file;  // Its button's picture; "0" for a deck that cannot be opened.

  void fields(Fields& f);
  bool operator==(const DeckRecord&) const = default;
};

struct BusterRecord {
  int buster_id = 0;
  int buster_price = 0;
  std::string buster_desc;

  void fields(Fields& f);
};

struct CardsArray {
  std::vector<CardRecord> cards;  // By `avail`, then by `weight`.
  int count_in_deck = 0;

  void fields(Fields& f);
  bool operator==(const CardsArray&) const = default;
};

struct MagicArray {
  static constexpr int places = 4;

  std::map<int, MagicRecord> magic_in_deck;  // By place, from 1; an empty place is absent.
  std::vector<MagicRecord> cards;

  void fields(Fields& f);
  bool operator==(const MagicArray&) const = default;
};

struct EditorRecord {
  CardsArray cards_array;
  MagicArray magic_array;
  std::vector<DeckRecord> decks_array;

  void fields(Fields& f);
  bool operator==(const EditorRecord&) const = default;
};

// The lists of a collection, holding what is on sale.
struct ShopRecord : EditorRecord {
  std::vector<BusterRecord> buster;

  void fields(Fields& f);
};

// New totals; one that is absent has not changed.
struct Money {
  std::optional<int> gold;
  std::optional<int> silver;
  std::optional<int> need_popup;  // 1 announces a purchase of gold.

  void fields(Fields& f);
};

}  // namespace quorin::protocol

namespace quorin::protocol::request {

// The player has finished or declined the shop and editor tours. No reply.
struct EditorTutorialEnd : NoFields {
  static constexpr RequestName request{Area::editor, "editor_tutorial_end"};
};

}  // namespace quorin::protocol::request

namespace quorin::protocol::reply {

struct RefreshMoney : Money {
  static constexpr std::string_view reply = "refresh_money";
};

// The whole collection, pushed when the server has changed it.
struct EditorTakeAll : EditorRecord {
  static constexpr std::string_view reply = "editor_take_all";
};

}  // namespace quorin::protocol::reply
