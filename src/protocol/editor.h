// The deck editor's messages: saving the deck and its magic, and the two ways of upgrading a card.
#pragma once

#include "protocol/collection.h"

namespace quorin::protocol::request {

// No reply.
struct SaveDeck {
  static constexpr RequestName request{Area::editor, "save_deck"};
  std::vector<int> selected;  // The `real_id` of each card in the deck.

  void fields(Fields& f) { f("selected", selected); }
};

// No reply.
struct SaveMagic {
  static constexpr RequestName request{Area::editor, "save_magic"};
  std::vector<int> selected;  // The `magic_id` of each filled place.

  void fields(Fields& f) { f("selected", selected); }
};

// Asks what a kind is like at a level. With `editor_btn` it buys that level for one copy instead.
struct PreloadUpgradeCard {
  static constexpr RequestName request{Area::editor, "preload_upgrade_card"};
  int card_id = 0;  // The kind.
  int level = 0;
  bool editor_btn = false;
  int real_id = 0;
  int card_count = 0;  // The copy's index in the collection, from 1.

  void fields(Fields& f);
};

// Combines two copies into one.
struct UpgradeCard {
  static constexpr RequestName request{Area::editor, "upgrade_card"};
  int card1_id = 0;  // The larger `real_id`.
  bool card1_in_deck = false;
  int card2_id = 0;
  bool card2_in_deck = false;
  int id = 0;                // The kind.
  int level = 0;             // Of the result.
  int first_card_level = 0;  // These two go by place, not by `real_id`.
  int second_card_level = 0;

  void fields(Fields& f);
};

}  // namespace quorin::protocol::request

namespace quorin::protocol::reply {

// What a combination would give. It is no copy yet: `real_id`, `in_deck` and `card_repeat` mean nothing.
struct PreloadUpgradeCard : CardUpdate {
  static constexpr std::string_view reply = "preload_upgrade_card";
};

struct UpgradeCardResponse {
  static constexpr std::string_view reply = "upgrade_card_response";
  int update_id = 0;  // The `real_id` of the copy that survives.

  void fields(Fields& f) { f("update_id", update_id); }
};

// One of two refusals, or else the upgraded card, whose `silver` and `gold` have been paid.
struct EditorUpgradeBtnResponse {
  static constexpr std::string_view reply = "editor_upgrade_btn_response";
  bool not_avail = false;
  int avail = 0;                        // With `not_avail`: the player's level that is needed.
  std::optional<std::string> no_money;  // Ready to show.
  CardUpdate card;                      // Its keys lie directly in the reply.
  int card_count = 0;                   // As in the request.

  void fields(Fields& f);
};

}  // namespace quorin::protocol::reply
