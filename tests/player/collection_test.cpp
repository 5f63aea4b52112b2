/*
 * Checks how the client keeps a player's cards and magic between answers from the server. A User
 * holds the collection twice: deck changes are made in `editor`, while `temp_editor` has the state
 * last saved. New, sold, combined and upgraded cards must reach both, without mixing up their deck
 * marks. The magic tests follow the stock and the places in the deck through a battle.
 */
#include <gmock/gmock.h>

#include "player/cards.h"
#include "player/magic.h"
#include "protocol/message.h"

namespace quorin::player {
namespace {

using protocol::CardRecord;
using protocol::EditorRecord;
using testing::ElementsAre;
using testing::Pair;

// `kind` says which card it is and `real_id` which copy, so two cards may share a kind but not a
// real_id.
CardRecord card(int real_id, int kind, int level, int avail, double weight) {
  return {.id = kind, .real_id = real_id, .level = level, .avail = avail, .weight = weight};
}

User owner_of(const std::vector<CardRecord>& cards) {
  User user;
  // Added through the function under test, which fills both records and puts the cards in order.
  for (const CardRecord& each : cards) added_new_card_to_editor_cards_array(user, each);
  return user;
}

template <class Value>
std::vector<Value> column(const EditorRecord& copy, Value CardRecord::*key) {
  std::vector<Value> values;
  for (const CardRecord& each : copy.cards_array.cards) values.push_back(each.*key);
  return values;
}

TEST(Cards, ANewCopyGoesBeforeItsTwinsOrElseByAvailAndWeight) {
  const User start = owner_of({card(1, 7, 1, 1, 10), card(2, 8, 1, 1, 20), card(3, 9, 1, 3, 5)});
  // A new copy goes before the first card of its kind and level. Without such a twin it goes
  // before the first card whose avail, then weight, is not smaller: avail 2 with weight 99 comes
  // after (1, 20) and before (3, 5).
  const std::pair<CardRecord, std::vector<int>> cases[] = {
      {card(4, 9, 1, 1, 0), {1, 2, 4, 3}},   // Its twin decides, whatever its order keys.
      {card(4, 9, 2, 1, 0), {4, 1, 2, 3}},   // Another level is no twin.
      {card(4, 5, 1, 1, 20), {1, 4, 2, 3}},  // Before its equal.
      {card(4, 5, 1, 2, 99), {1, 2, 4, 3}},  //
      {card(4, 5, 1, 4, 0), {1, 2, 3, 4}},
  };
  for (const auto& [added, order] : cases) {
    User user = start;
    added_new_card_to_editor_cards_array(user, added);
    EXPECT_EQ(column(user.editor, &CardRecord::real_id), order);
    EXPECT_EQ(user.temp_editor, user.editor);
  }
}

TEST(Cards, EachCopyKeepsItsOwnDeckMarksThroughASaleAndACombination) {
  User user =
      owner_of({card(1, 7, 1, 1, 10), card(2, 7, 1, 1, 10), card(3, 7, 1, 1, 10), card(4, 8, 1, 1, 20)});
  // Indices are looked up by real_id each time, since a sale or a combination moves the cards.
  save_card_deck_client(user, *index_of_card(user, 1), true);
  EXPECT_THAT(save_cards(user).selected, ElementsAre(1));
  save_card_deck_client(user, *index_of_card(user, 1), false);
  // These marks are not saved, so from here on the two records differ: the saved deck has copy 1,
  // the edited one copies 3 and 4.
  for (const int real_id : {3, 4}) save_card_deck_client(user, *index_of_card(user, real_id), true);

  delete_one_card_from_array(user, *index_of_card(user, 3));
  // Copies 1 and 2 are each left with one twin, card 4 with none.
  EXPECT_THAT(column(user.editor, &CardRecord::card_repeat), ElementsAre(1, 1, 0));
  // The sale of copy 3 leaves the saved deck alone, which still holds copy 1.
  EXPECT_EQ(user.temp_editor.cards_array.count_in_deck, 1);

  // The result keeps real_id 1, although the update says 0, and moves behind card 4 because its
  // weight is now 30 against 20. It also keeps copy 1's marks, in the deck as saved and out of it
  // as edited.
  combine_cards(user, 1, 2, protocol::CardUpdate{card(0, 7, 2, 1, 30)});
  EXPECT_THAT(column(user.temp_editor, &CardRecord::real_id), ElementsAre(4, 1));
  EXPECT_THAT(column(user.temp_editor, &CardRecord::card_repeat), ElementsAre(0, 0));
  EXPECT_THAT(column(user.temp_editor, &CardRecord::in_deck), ElementsAre(false, true));
  EXPECT_THAT(column(user.editor, &CardRecord::in_deck), ElementsAre(true, false));
  no_save(user);
  // Going back to the saved deck does not undo the combination.
  EXPECT_THAT(column(user.editor, &CardRecord::level), ElementsAre(1, 2));
}

TEST(Cards, ACopyIsHeldOnceAndAnUpdateWritesOnlyWhatItHolds) {
  User user = owner_of({card(1, 7, 1, 1, 10), card(2, 8, 1, 1, 20)});
  // The update below brings no name, so this one has to survive it.
  user.editor.cards_array.cards[0].name = user.temp_editor.cards_array.cards[0].name = "Archer";
  const User before = user;
  added_new_card_to_editor_cards_array(user, card(2, 8, 1, 1, 20));
  EXPECT_EQ(user.editor, before.editor) << "an answer that came twice";

  // Both keys start out as not held. The update brings attack but no speed, so only attack may
  // become held.
  for (EditorRecord* copy : {&user.editor, &user.temp_editor})
    copy->cards_array.cards[0].missing = {"attack", "speed"};
  // real_id 9 and in_deck 1 contradict the card, which must stay copy 1 and out of the deck.
  const auto update = protocol::Message::parse(R"({"id":7,"real_id":9,"file":"archer","deck_id":1,
      "type_card":1,"level":2,"in_deck":1,"attack":12})")
                          .as<protocol::CardUpdate>();
  rebild_one_card_array(user, 0, update);
  for (const EditorRecord* copy : {&user.editor, &user.temp_editor}) {
    const CardRecord& upgraded = copy->cards_array.cards[0];
    EXPECT_EQ(upgraded.name, "Archer");
    EXPECT_EQ(std::tuple(upgraded.level, upgraded.attack, upgraded.file), std::tuple(2, 12.0, "archer"));
    EXPECT_EQ(std::pair(upgraded.real_id, upgraded.in_deck), std::pair(1, false)) << "its identity and deck";
    EXPECT_EQ(upgraded.weight, 10);
    EXPECT_TRUE(upgraded.holds("attack") && upgraded.holds("health")) << "what it brings, and what it held";
    EXPECT_FALSE(upgraded.holds("speed"));
  }
}

TEST(Magic, CastsEmptyThePlacesAndTheStockRefillsThem) {
  User user;
  for (const int kind : {5, 5, 5, 6})
    magic::added_new_card_to_editor_cards_array(user, {.magic_id = kind, .count = 1});
  // The stock is three of kind 5 and one of kind 6. Placing 5, 6 and 5 leaves one and none, so the
  // next 6 is refused.
  for (const std::size_t index : {0, 1, 0}) magic::add_to_in_deck(user, index);
  EXPECT_EQ(magic::add_to_in_deck(user, 1), magic::Placing::no_stock);
  EXPECT_THAT(save_magic(user).selected, ElementsAre(5, 6, 5));

  const std::vector cast{6, 5, 5};
  for (const int kind : cast) magic::remove_magic_card(user, kind);
  // All three places are empty and one 5 is in stock. It goes to place 1, which leaves kind 5
  // listed with a count of 0, while kind 6, neither placed nor in stock, is gone.
  magic::rebild_after_battle(user, cast);

  const auto five = testing::Field(&protocol::MagicRecord::magic_id, 5);
  EXPECT_THAT(user.editor.magic_array.magic_in_deck, ElementsAre(Pair(1, five)));
  EXPECT_THAT(user.editor.magic_array.cards, ElementsAre(five));
  EXPECT_EQ(user.editor.magic_array.cards[0].count, 0);
  EXPECT_EQ(user.temp_editor, user.editor);
}

TEST(Magic, ARewardThatComesRefilledAfterABattleIsNotRefilledAgain) {
  User user;
  magic::added_new_card_to_editor_cards_array(user, {.magic_id = 5, .count = 3});
  magic::add_to_in_deck(user, 0);
  EXPECT_THAT(save_magic(user).selected, ElementsAre(5));
  // The server has already refilled the place: of three, one was cast, one is in the deck and one
  // is left in stock.
  EditorRecord on_server = user.editor;
  on_server.magic_array.cards[0].count = 1;

  magic::remove_magic_card(user, 5);
  user.used_magic = {5};
  take_collection(user, on_server);
  // The place is full again after `take_collection`, so this must take nothing more from the
  // stock.
  magic::rebild_after_battle(user, user.used_magic);
  EXPECT_EQ(user.editor, on_server);
  EXPECT_EQ(user.temp_editor, on_server);
}

}  // namespace
}  // namespace quorin::player
