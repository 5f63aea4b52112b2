/*
 * Checks how cards, magic, decks, upgrades and purchases look as JSON. One card and one magic
 * record are kept beside their JSON text, and the tests splice that text into the expected bodies,
 * so a record's layout is spelled out once. expect_wire pairs a typed message with its body:
 * requests carry m, replies carry s, and both have a name in f and their contents in p. Separate
 * checks cover keys that are absent or hold another type.
 */
#include "protocol/editor.h"
#include "protocol/shop.h"
#include "protocol/wire.h"

namespace quorin::protocol {
namespace {

// Nearly all figures differ, so two swapped fields would show up in the JSON. The designators have
// to follow the declaration order of CardRecord.
const CardRecord card{.id = 1,
                      .real_id = 2,
                      .file = "orc",
                      .deck_id = 3,
                      .type_card = 2,
                      .level = 4,
                      .in_deck = true,
                      .card_repeat = 5,
                      .avail = 6,
                      .weight = 7.5,
                      .name = "Orc",
                      .card_rus_name = "Орк",
                      .en_deck_name = "Wilds",
                      .ru_deck_name = "Лес",
                      .desc = {"Big", "Велик"},
                      .second_type = 8,
                      .armor_type = 9,
                      .attack = 10,
                      .armor = 11,
                      .health = 12,
                      .time_for_born = 13,
                      .radius = 14,
                      .speed = 15,
                      .shoot_speed = 1.5,
                      .silver = 16,
                      .gold = 17};
// Kept without braces so that further keys can be joined to the card's own, as the upgrade reply
// does with card_count. It must stand above card_json, which is built from it at start-up in order
// of definition.
const std::string card_keys = R"(
    "id":1,"real_id":2,"file":"orc","deck_id":3,"type_card":2,"level":4,"in_deck":1,"card_repeat":5,"avail":6,
    "weight":7.5,"name":"Orc","card_rus_name":"Орк","en_deck_name":"Wilds","ru_deck_name":"Лес",
    "desc":{"en":"Big","ru":"Велик"},"second_type":8,"armor_type":9,"attack":10,"armor":11,"health":12,
    "time_for_born":13,"radius":14,"speed":15,"shoot_speed":1.5,"silver":16,"gold":17)";
const std::string card_json = "{" + card_keys + "}";

const MagicRecord magic{.id = 1,
                        .magic_id = 5,
                        .count = 3,
                        .file = "fog",
                        .name = "Fog",
                        .rus_name = "Туман",
                        .desc = {"Grey", "Сер"},
                        .index = 4,
                        .index_of_damage = -1,
                        .damage_type = 2,
                        .silver = 6,
                        .gold = 7};
const std::string magic_json = R"(
    {"id":1,"magic_id":5,"count":3,"file":"fog","name":"Fog","rus_name":"Туман","desc":{"en":"Grey","ru":"Сер"},
     "index":4,"index_of_damage":-1,"damage_type":2,"silver":6,"gold":7})";

TEST(Wire, ACardKeepsTheFiguresItCameWithout) {
  std::string without = card_json;
  // The comma goes with the key, so the text stays valid JSON. If the key were not found, replace
  // would throw std::out_of_range.
  without.replace(without.find(R"("health":12,)"), std::string(R"("health":12,)").size(), "");
  const CardRecord read = Message::parse(without).as<CardRecord>();
  EXPECT_FALSE(read.holds("health"));
  EXPECT_TRUE(read.holds("attack"));
  // A key absent on reading is left out on writing, instead of turning into a zero that the sender
  // never gave.
  EXPECT_EQ(Message::of(read).text().find("health"), std::string::npos) << "nor is it written with it";
  EXPECT_EQ(Message::parse(card_json).as<CardRecord>(), card);
}

TEST(Wire, Collection) {
  // The magic record appears twice: in the map, whose integer key 3 becomes the JSON key "3", and
  // in the plain list.
  expect_wire(reply::EditorTakeAll{{{{card}, 1}, {{{3, magic}}, {magic}}, {{3, "Wilds", "Лес", "wilds"}}}},
              R"({"s":1,"f":"editor_take_all","p":{"cards_array":{"count_in_deck":1,"cards":[)" + card_json +
                  R"(]},"magic_array":{"magic_in_deck":{"3":)" + magic_json + R"(},"cards":[)" + magic_json +
                  R"(]},"decks_array":[{"id":3,"name":"Wilds","rus_name":"Лес","file":"wilds"}]}})");
  // A number is accepted where a text is expected.
  EXPECT_EQ(Message::parse(R"({"id":1,"file":0})").as<DeckRecord>().file, "0");
  expect_wire(request::SaveDeck{{4, 9}}, R"({"m":1,"f":"save_deck","p":{"selected":[4,9]}})");
  // An empty selection is still written as [], not left out.
  expect_wire(request::SaveMagic{}, R"({"m":1,"f":"save_magic","p":{"selected":[]}})");
  expect_wire(request::EditorTutorialEnd{}, R"({"m":1,"f":"editor_tutorial_end","p":{}})");
}

TEST(Wire, Upgrades) {
  expect_wire(request::PreloadUpgradeCard{1, 2},
              R"({"m":1,"f":"preload_upgrade_card","p":{"card_id":1,"level":2}})");
  expect_wire(reply::PreloadUpgradeCard{card}, R"({"s":1,"f":"preload_upgrade_card","p":)" + card_json + "}");
  expect_wire(request::UpgradeCard{9, true, 8, false, 1, 7, 3, 4},
              R"({"m":1,"f":"upgrade_card","p":{"card1_id":9,"card1_in_deck":1,"card2_id":8,"card2_in_deck":0,
                  "id":1,"level":7,"first_card_level":3,"second_card_level":4}})");
  expect_wire(reply::UpgradeCardResponse{9}, R"({"s":1,"f":"upgrade_card_response","p":{"update_id":9}})");

  // Three optional values join the request tested above. editor_btn is a JSON true, whereas the
  // in_deck flags are 1 or 0.
  expect_wire(request::PreloadUpgradeCard{1, 2, true, 3, 4},
              R"({"m":1,"f":"preload_upgrade_card",
                  "p":{"card_id":1,"level":2,"editor_btn":true,"real_id":3,"card_count":4}})");
  using Paid = reply::EditorUpgradeBtnResponse;
  // Left open inside p so that each outcome can add its own keys and close the braces.
  const std::string head = R"({"s":1,"f":"editor_upgrade_btn_response","p":{)";
  expect_wire(Paid{.not_avail = true, .avail = 4}, head + R"("not_avail":true,"avail":4}})");
  expect_wire(Paid{.no_money = "40"}, head + R"("no_money":"40"}})");
  // The card's keys lie directly in p beside card_count, not under a key of their own.
  expect_wire(Paid{.card = {card}, .card_count = 4}, head + card_keys + R"(,"card_count":4}})");
  EXPECT_EQ(Message::parse(head + R"("no_money":40}})").as<Paid>().no_money, "40");
}

TEST(Wire, Trade) {
  expect_wire(request::BuyCard{1}, R"({"m":7,"f":"buy_card","p":{"card_id":1}})");
  expect_wire(request::BuyMagic{5}, R"({"m":7,"f":"buy_magic","p":{"magic_id":5}})");
  expect_wire(request::BuyBuster{{1, 10, "Three"}},
              R"({"m":7,"f":"buy_buster","p":{"buster_id":1,"buster_price":10,"buster_desc":"Three"}})");
  expect_wire(request::SaleCard{2}, R"({"m":7,"f":"sale_card","p":{"card_id":2}})");

  const std::string bought = R"({"s":1,"f":"buy_card","p":{"refresh_money":{"gold":1,"silver":2},)";
  // The operation is not set here: its initial value is written as 1 and goes with a card.
  expect_wire(reply::BuyCard{.refresh_money = {1, 2}, .card = card},
              bought + R"("operation_type":1,"card":)" + card_json + "}}");
  // The magic record goes under the same "card" key, so operation_type 2 is what tells a reader
  // which kind to expect. The card member before it stays empty.
  expect_wire(reply::BuyCard{{1, 2}, reply::BuyCard::Operation::magic, {}, magic},
              bought + R"("operation_type":2,"card":)" + magic_json + "}}");
  expect_wire(reply::SaleCard{{1, 2}, 3},
              R"({"s":1,"f":"sale_card","p":{"refresh_money":{"gold":1,"silver":2},"real_id":3}})");
  // Sets without cards are written as empty lists.
  expect_wire(
      reply::BuyBusterResponse{{.set2 = {card}}},
      R"({"s":1,"f":"buy_buster_response","p":{"cards":{"set1":[],"set3":[],"set2":[)" + card_json + "]}}}");
  expect_wire(reply::NoMoney{1, 2}, R"({"s":1,"f":"no_money","p":{"gold":1,"silver":2}})");
  expect_wire(reply::NotInBd{}, R"({"s":1,"f":"not_in_bd","p":{}})");
}

TEST(Wire, Gold) {
  expect_wire(request::ExchGold{}, R"({"m":7,"f":"exch_gold","p":{}})");
  expect_wire(reply::InfoExch{}, R"({"s":1,"f":"info_exch","p":{}})");
  expect_wire(request::AddGold{"quorin_gold5"},
              R"({"m":7,"f":"add_gold","p":{"productIdentifier":"quorin_gold5"}})");
  // With a receipt, its nine values lie beside productIdentifier in p; without one, that key
  // stands alone.
  expect_wire(request::AddGold{"p", StoreReceipt{"purchased", "r", "i", "d", "or", "oi", "od", "et", "es"}},
              R"({"m":7,"f":"add_gold","p":{"state":"purchased","productIdentifier":"p","receipt":"r",
                  "identifier":"i","date":"d","originalReceipt":"or","originalIdentifier":"oi",
                  "originalDate":"od","errorType":"et","errorString":"es"}})");
  // need_popup appears because a third value is given; the purchase replies above give two and
  // have no such key.
  expect_wire(reply::RefreshMoney{{1, 2, 1}},
              R"({"s":1,"f":"refresh_money","p":{"gold":1,"silver":2,"need_popup":1}})");
}

}  // namespace
}  // namespace quorin::protocol
