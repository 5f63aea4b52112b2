/*
 * Plays the deck editor through whole visits, from login to the saved deck being dealt in a
 * battle, and checks what is left on both sides. Three records matter: `user().editor`, which a
 * tap changes at once, `user().temp_editor`, which unsaved taps leave alone, and the server's own,
 * read through `on_server()`. Leaving a changed tab or editor raises a question: yes saves the
 * change, no takes it back. Places passed to the taps count the faces on the screen, so they match
 * places in `cards()` only on the first page of the field that shows the whole collection.
 */
#include <fmt/core.h>

#include "host/headless_host.h"
#include "screens/battle/battle.h"
#include "screens/collection/collector.h"
#include "server/realm.h"

namespace quorin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The starter set lies in the order 1 2 2 3 4 4 5 5 6, and all but one 5 are in a deck of at most nine.
class Editing : public Collector {
 protected:
  // The first card outside the deck, or `cards().size()` when there is none. It moves as soon as
  // an earlier card is taken out.
  std::size_t spare() const {
    return std::ranges::find(cards(), false, &CardRecord::in_deck) - cards().begin();
  }
  Color counter_color() const { return editor().cards->cards_count().color(); }
};

TEST_F(Editing, TheDeckStaysBetweenOneCardAndItsLimit) {
  // Ten cards, eight of them in the deck: the first tap below fills it to nine, and the second, on
  // the card still outside, is refused.
  log_in({6});
  open_editor();
  tap_card(spare());
  EXPECT_EQ(deck_size(), 9);
  tap_card(spare());
  EXPECT_EQ(counter_color(), Color::red);
  EXPECT_TRUE(faces()[spare()]->dimmed());
  // Time enough for the red flash of the refusal to end.
  world.run(150);
  EXPECT_EQ(counter_color(), Color::white);

  choose_tab("my_deck");
  ASSERT_THAT(faces(), SizeIs(9));
  // Cards taken out keep their places, so 0 to 8 can be tapped in turn. Eight leave, and the
  // ninth, by then the last in the deck, is refused.
  for (std::size_t place = 0; place < 9; ++place) tap_card(place);
  EXPECT_EQ(deck_size(), 1);
  EXPECT_EQ(counter_color(), Color::red);
  EXPECT_THAT(faces(), SizeIs(9)) << "the cards taken out stay until the field is chosen again";

  choose_tab("all_cards");
  // A dimmed face is a card outside the deck, so the one bright face is the card that could not be
  // taken out.
  EXPECT_EQ(std::ranges::count_if(faces(), [](const auto& face) { return !face->dimmed(); }), 1);
  choose_tab("my_deck");
  EXPECT_THAT(faces(), SizeIs(1));
}

TEST_F(Editing, ChangesAreRevertedOrSavedAndTheSavedDeckIsDealt) {
  log_in();
  open_editor();
  choose_tab("magic_tab");
  // Nothing has been changed yet, so there is nothing to ask about.
  EXPECT_FALSE(popup_open());
  choose_tab("cards_tab");

  tap_card(0);
  choose_tab("magic_tab");
  EXPECT_TRUE(phone.sees("magic_tab_active.png")) << "the tab is marked before the question";
  answer(Answer::no);
  choose_tab("cards_tab");
  EXPECT_FALSE(faces()[0]->dimmed());
  EXPECT_EQ(deck_size(), 8);
  EXPECT_THAT(phone.sent<request::SaveDeck>(), IsEmpty());

  // Takes out all but the two copies of kind 2. The check of `in_deck` matters: a tap on the spare
  // card would put it in.
  for (std::size_t place = 0; place < cards().size(); ++place) {
    if (cards()[place].in_deck && cards()[place].id != 2) tap_card(place);
  }
  phone.press_back();
  answer(Answer::yes);
  EXPECT_FALSE(editor_open());

  phone.tap("main/play.png");
  ASSERT_TRUE(world.run_until([&] { return static_cast<bool>(phone.session().battles.battle()); }));
  const auto hand = phone.session().battles.battle()->user_deck->hand();
  // Without this an empty hand would pass the loop below unnoticed.
  EXPECT_THAT(hand, testing::Not(IsEmpty()));
  for (const auto& card : hand) EXPECT_EQ(card->record.file, cards()[1].file);
}

TEST_F(Editing, AFamilyShowsItsOwnCards) {
  log_in();
  open_editor();
  choose_tab("decks");
  phone.tap("decks/wilds.png");
  EXPECT_THAT(faces(), SizeIs(std::ranges::count(cards(), 2, &CardRecord::deck_id)));
  // With a family open, the same tab leads back to the list of families.
  choose_tab("decks");
  EXPECT_TRUE(phone.sees("decks/wilds.png"));
}

TEST_F(Editing, MagicMovesBetweenTheStockAndThePlaces) {
  log_in();
  open_editor();
  choose_tab("magic_tab");
  const protocol::MagicArray& magic = phone.user().editor.magic_array;
  // The filled places are drawn before the stock, so their number is the offset of the first owned
  // kind. It is read anew at each call, because a tap that fills a place pushes the stock along:
  // with two places filled the first kind is face 2, then face 3.
  const auto tap_owned = [&](std::size_t index) { tap_card(magic.magic_in_deck.size() + index); };
  const int first = magic.cards[0].magic_id;
  const int in_place_one = magic.magic_in_deck.at(1).magic_id;

  tap_owned(0);
  tap_owned(0);
  EXPECT_TRUE(phone.sees("0"));
  // Both copies of the first kind now lie in places 3 and 4. A further tap finds the four filled,
  // so the second kind keeps its count of 2.
  tap_owned(1);
  EXPECT_EQ(faces()[3]->image->color(), Color::red);
  EXPECT_EQ(magic.cards[1].count, 2);

  // Faces count from 0 and places from 1, so face 1 is place 2.
  tap_card(1);
  EXPECT_FALSE(magic.magic_in_deck.contains(2));
  close_editor();
  answer(Answer::yes);
  // The emptied place leaves no gap in the request: places 1, 3 and 4 go out as three entries in
  // that order.
  EXPECT_THAT(phone.sent<request::SaveMagic>().at(0).selected, ElementsAre(in_place_one, first, first));
  EXPECT_EQ(magic.cards, on_server().magic_array.cards);

  open_editor();
  choose_tab("magic_tab");
  // Takes the magic out of place 1 unsaved. The no given below has to put it back, which makes
  // three again.
  tap_card(0);
  choose_tab("cards_tab");
  answer(Answer::no);
  EXPECT_THAT(magic.magic_in_deck, SizeIs(3));
}

TEST_F(Editing, ACardIsSoldFromItsZoomedView) {
  // Starting without silver, whatever is there at the end came from the sale.
  log_in({}, 0);
  open_editor();
  tap_info(1);
  phone.press_back();
  EXPECT_FALSE(editor().state.editor_zoom_in_card) << "the back key closes the view, and only the view";

  tap_info(1);
  phone.tap("sell.png");
  answer(Answer::cancel);
  phone.tap("sell.png");
  answer();
  EXPECT_THAT(faces(), SizeIs(8));
  EXPECT_FALSE(faces()[1]->upgrade_button) << "its twin is alone now";
  EXPECT_EQ(deck_size(), 7);
  EXPECT_GT(phone.user().header.silver, 0);

  tap_info(0);
  // A copy of the handle, kept past the editor's removal: it must turn false once the view has
  // gone with the editor, and not point at a dead node.
  const auto view = editor().state.editor_zoom_in_card;
  editor().remove();
  EXPECT_FALSE(view);
}

// The server holds the collection; a sale that the player did not ask for takes no copy from his.
TEST_F(Editing, OnlyASaleThatWasAskedForTakesACopyAway) {
  log_in();
  open_editor();
  // A copy, not a reference, since the record it is compared with is the one that a wrong sale
  // would change.
  const auto held = phone.user().editor;
  phone.feed(reply::SaleCard{.refresh_money = {.gold = 1}, .real_id = held.cards_array.cards[1].real_id});
  EXPECT_EQ(phone.user().editor, held);
  EXPECT_EQ(phone.user().temp_editor, held);
  EXPECT_EQ(phone.user().header.gold, 1) << "the money is the server's word all the same";

  tap_info(2);
  phone.tap("sell.png");
  answer();
  world.run(500);
  EXPECT_THAT(cards(), SizeIs(held.cards_array.cards.size() - 1));
  // The one sale asked for has been answered by now. A second reply naming another card finds no
  // request waiting, and must leave both records as the server has them.
  phone.feed(reply::SaleCard{.real_id = cards()[1].real_id});
  EXPECT_EQ(phone.user().editor, on_server());
  EXPECT_EQ(phone.user().temp_editor, on_server());
}

// A battle needs a card in the deck. The server keeps the last card of the deck it holds, which is the saved
// one, and the last card of all; the editor keeps the last card of the deck being edited too, which a save
// would leave empty. The player is told why, and nothing goes out.
struct LastCard {
  const char* name;
  std::size_t owned;  // Of the starter set, whose first `saved` copies are the saved deck.
  std::size_t saved;
  std::optional<std::size_t> moved;  // Into or out of the deck, unsaved.
  const char* notice;
  std::optional<std::size_t> sellable;  // Still sold for all that.
};

// GoogleTest finds this by its argument type and prints the name in a failure instead of the raw
// bytes.
void PrintTo(const LastCard& last, std::ostream* out) {
  *out << last.name;
}

class KeepingTheLastCard : public Collector, public testing::WithParamInterface<LastCard> {
 protected:
  // Shapes the collection on the server during the login, before the editor is opened.
  void log_in_with_deck() {
    phone.log_in([&](server::Account& account) {
      server::Holdings& holdings = world.server.realm().holdings;
      // Copied, so that removing cards from the holdings does not shift the list that the loop
      // walks.
      const auto owned = holdings.collection(account.id).cards_array.cards;
      std::vector<int> deck;
      for (std::size_t place = 0; place < owned.size(); ++place) {
        if (place < GetParam().saved) deck.push_back(owned[place].real_id);
        if (place >= GetParam().owned)
          holdings.remove_card(*holdings.find_card(account.id, owned[place].real_id));
      }
      holdings.save_deck(account.id, deck);
    });
  }
  void sell(std::size_t place) {
    tap_info(place);
    phone.tap("sell.png");
    answer();
  }
};
// SavedDeck: card 0 alone is saved and card 1 is put in unsaved, so card 0 is not the last one
// being edited but still the last one saved; card 2 is in neither deck and can go. EditedDeck:
// cards 0 and 1 are saved and card 1 is taken out, so card 0 is the last one being edited; card 1
// can go, since the saved deck keeps card 0. Collection: a single card, in no deck, and nothing to
// sell.
INSTANTIATE_TEST_SUITE_P(, KeepingTheLastCard,
                         testing::Values(LastCard{"SavedDeck", 9, 1, 1, "last_card_of_deck", 2},
                                         LastCard{"EditedDeck", 9, 2, 1, "last_card_of_deck", 1},
                                         LastCard{"Collection", 1, 0, {}, "last_card_owned", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(KeepingTheLastCard, AndThePlayerIsToldWhy) {
  log_in_with_deck();
  open_editor();
  // Taken before the unsaved move, so it also shows below that the move reached neither the server
  // nor `temp_editor`.
  const protocol::EditorRecord held = on_server();
  ASSERT_THAT(cards(), SizeIs(GetParam().owned));
  if (GetParam().moved) tap_card(*GetParam().moved);

  sell(0);
  EXPECT_THAT(phone.sent<request::SaleCard>(), IsEmpty());
  ASSERT_TRUE(phone.reads(phone.text("popup", GetParam().notice)));
  answer();
  EXPECT_TRUE(editor().state.editor_zoom_in_card) << "the card stays in view, as after a cancel";
  phone.press_back();
  ASSERT_THAT(cards(), SizeIs(GetParam().owned));
  EXPECT_EQ(cards()[0].real_id, held.cards_array.cards[0].real_id);
  EXPECT_EQ(phone.user().temp_editor, held);
  EXPECT_EQ(on_server(), held);

  if (!GetParam().sellable) return;
  // The refused sale removed nothing, so the places are still those of the start.
  sell(*GetParam().sellable);
  EXPECT_THAT(phone.sent<request::SaleCard>(), SizeIs(1));
  EXPECT_FALSE(popup_open());
  EXPECT_THAT(on_server().cards_array.cards, SizeIs(held.cards_array.cards.size() - 1));
  // Compared with `temp_editor` and not `editor`, which still carries the unsaved move.
  EXPECT_EQ(phone.user().temp_editor, on_server());
}

// Static, so it is built at the first call and outlives every phone that reads from its root.
const AssetsWithout& without_cross() {
  static const AssetsWithout assets({"images/game/main/close.png"});
  return assets;
}

class EditingWithoutCross : public Collector {
 protected:
  // The root is needed while the base class is being built, when a member of this fixture would
  // not exist yet.
  EditingWithoutCross() : Collector({}, without_cross().root()) {}
};

// The zoomed card lies over everything, and the editor over the hub: each has a way out whatever is missing.
TEST_F(EditingWithoutCross, TheEditorAndItsZoomedCardAreClosedByWhatStandsInForTheCross) {
  log_in();
  open_editor();
  // The view is opened once for each way out: first the letter drawn for the missing cross, then
  // the back key.
  for (const bool by_back_key : {false, true}) {
    tap_info(0);
    ASSERT_TRUE(editor().state.editor_zoom_in_card);
    if (by_back_key) phone.press_back();
    else phone.tap("X");
    EXPECT_FALSE(editor().state.editor_zoom_in_card);
  }
  // With the view gone, the letter that is left belongs to the editor itself.
  phone.tap("X");
  EXPECT_FALSE(editor_open());
  EXPECT_THAT(phone.take_errors(), testing::Contains("editor_close_button"));
}

// Every picture of the editor's tabs, in both languages, and the counter's icon.
const AssetsWithout& without_tabs() {
  // One icon, and for each of two languages and two states three tabs of the editor and two that
  // lie in the shop's folder: 1 + 2 * 2 * 5 = 21 pictures.
  static const AssetsWithout assets([] {
    std::vector<std::string> lost{"images/game/editor/icon-card.png"};
    for (const char* language : {"en", "ru"}) {
      for (const char* state : {"active", "not_active"}) {
        for (const char* tab : {"my_deck", "all_cards", "decks"}) {
          lost.push_back(fmt::format("images/game/editor/{}/{}_{}.png", language, tab, state));
        }
        for (const char* tab : {"cards_tab", "magic_tab"}) {
          lost.push_back(fmt::format("images/game/shop/{}/{}_{}.png", language, tab, state));
        }
      }
    }
    return lost;
  }());
  return assets;
}

class EditingWithoutTabs : public Collector, public testing::WithParamInterface<Display> {
 protected:
  EditingWithoutTabs() : Collector(GetParam(), without_tabs().root()) {}
};
INSTANTIATE_TEST_SUITE_P(, EditingWithoutTabs, testing::Values(Display{}, Display{1024, 768, "ru"}),
                         testing::PrintToStringParamName());

TEST_P(EditingWithoutTabs, WordsStandInForThemAndEachTabStillSwitches) {
  log_in();
  open_editor();
  ASSERT_TRUE(editor_open());
  EXPECT_THAT(phone.take_errors(), testing::IsSupersetOf({"TabRow", "DeckCounter"}));
  phone.screenshot("editor_without_tabs");

  // The editor opens on all the cards, so that field comes last: each tap has to change the field,
  // and none can pass by doing nothing.
  const struct {
    const char* section;
    const char* key;
    collection::CardsTab::Field field;
  } sub_tabs[] = {{"editor", "my_deck", collection::CardsTab::my_deck},
                  {"tutorial", "deck_tab", collection::CardsTab::decks},
                  {"editor", "all_cards", collection::CardsTab::all_cards}};
  for (const auto& sub_tab : sub_tabs) {
    SCOPED_TRACE(sub_tab.key);
    phone.tap(phone.text(sub_tab.section, sub_tab.key));
    EXPECT_EQ(editor().cards->field(), sub_tab.field);
    // The field shown and the tab marked are held apart, and must agree after the tap.
    EXPECT_EQ(editor().edito_cards_buttons->active(), sub_tab.field);
  }
  phone.tap(phone.text("tutorial", "magic_tab"));
  EXPECT_TRUE(editor().magic->visible());
  EXPECT_FALSE(editor().cards->visible());
  phone.tap(phone.text("tutorial", "this_card_tab"));
  EXPECT_TRUE(editor().cards->visible());
  EXPECT_EQ(editor().editor_buttons->active(), collection::Editor::cards_tab);

  close_editor();
  EXPECT_FALSE(editor_open());
}

TEST_F(Editing, ADeckSavedWhileItsSaleIsOnItsWayEndsAsTheServerHoldsIt) {
  log_in();
  open_editor();
  // Remembered before the taps: once card 0 is out of the deck, `spare()` would return 0.
  const std::size_t sold = spare();
  tap_card(0);
  tap_card(sold);
  tap_info(sold);
  phone.tap("sell.png");
  // Set before the sale is confirmed, so that the sale is still on its way when the deck, with the
  // sold card in it, is saved.
  phone.wire.delaying = true;
  answer();
  close_editor();
  answer(Answer::yes);
  EXPECT_THAT(phone.sent<request::SaveDeck>(), SizeIs(1));
  phone.wire.delaying = false;
  world.run(1000);

  EXPECT_EQ(phone.user().editor, on_server());
  EXPECT_EQ(phone.user().temp_editor, on_server());
  EXPECT_EQ(deck_size(), 7) << "the deck as it was saved, less the card sold";
  EXPECT_FALSE(popup_open());
}

TEST_F(Editing, WhatTheServerAddsIsDrawnOnceAndCanBeReached) {
  // Twelve cards fill one page exactly, so there is no arrow until a thirteenth comes.
  log_in({1, 1, 1});
  open_editor();
  EXPECT_FALSE(phone.sees("editor/str.png"));
  // The copy needs a `real_id` of its own to count as another card.
  CardRecord bought = cards()[0];
  bought.real_id = 900;
  phone.session().collection.purchases.asked(reply::BuyCard::Operation::card);
  phone.session().collection.update_user_cards_array({.card = bought});
  EXPECT_THAT(faces(), SizeIs(12));
  swipe_left();
  EXPECT_THAT(faces(), SizeIs(1));

  // The server never held the bought card, so its full record brings the editor from the second
  // page, now empty, back to a single page of twelve.
  phone.feed(reply::EditorTakeAll{on_server()});
  EXPECT_THAT(faces(), SizeIs(12));
  EXPECT_FALSE(phone.sees("editor/str.png"));
}

TEST_F(Editing, ARewardJoinsTheCollectionWithoutUndoingAnEdit) {
  log_in();
  open_editor();
  server::Holdings& holdings = world.server.realm().holdings;
  const int player = phone.user().user_id;

  // Out of the deck here, but still in the deck that the server sends back with the reward. The
  // edit has to win.
  tap_card(0);
  holdings.add_card(player, 6, 1);
  phone.feed(reply::EditorTakeAll{on_server()});
  EXPECT_THAT(faces(), SizeIs(10));
  EXPECT_TRUE(faces()[0]->dimmed());
  choose_tab("magic_tab");
  answer(Answer::yes);
  EXPECT_EQ(on_server().cards_array.count_in_deck, 7);

  // The magic tab is open now, so this empties place 1 and returns its copy to the stock.
  tap_card(0);
  holdings.add_magic(player, 5, 2);
  holdings.add_magic(player, 2, 1);
  phone.feed(reply::EditorTakeAll{on_server()});
  const protocol::MagicArray& magic = phone.user().editor.magic_array;
  EXPECT_FALSE(magic.magic_in_deck.contains(1));
  // Two from the starter set, one taken out of its place and two from the reward.
  EXPECT_EQ(magic.cards.at(0).count, 5);
  close_editor();
  // Refusing the save undoes the emptied place but keeps the reward, so the stock matches the
  // server's again.
  answer(Answer::no);
  EXPECT_THAT(magic.magic_in_deck, SizeIs(2));
  EXPECT_EQ(magic.cards, on_server().magic_array.cards);
  EXPECT_EQ(phone.user().editor.cards_array, on_server().cards_array);
}

TEST_F(Editing, MagicIsBoughtPlacedCastAndRefilledAndAQuickWinAddsMore) {
  log_in();
  phone.tap("main/shop.png");
  phone.wait_for("cards_tab_active.png");
  choose_tab("magic_tab");
  // Of the three copies one goes into a place, one refills that place after the cast, and one
  // stays in the stock.
  for (int copy = 0; copy < 3; ++copy) {
    phone.tap("magic/tailwind.png");
    phone.tap("buy.png");
    answer();
  }
  phone.press_back();
  open_editor();
  choose_tab("magic_tab");
  phone.tap("magic/tailwind.png");
  close_editor();
  answer(Answer::yes);

  // A second player in the same world, so that the opponent is one whom the test can make give up.
  Phone rival(world);
  rival.log_in();
  for (Phone* player : {&phone, &rival}) player->tap("main/play.png");
  ASSERT_TRUE(
      world.run_until([&] { return phone.session().battles.battle() && rival.session().battles.battle(); }));
  const battle::Battle& duel = *phone.session().battles.battle();
  const Point road{0.5 * phone.display.width, 0.4 * phone.display.height};
  const auto hand = duel.user_deck->hand();
  const auto warrior = std::ranges::find(hand, protocol::UnitType::warrior,
                                         [](const auto& card) { return card->record.c_type; });
  ASSERT_NE(warrior, hand.end());
  phone.drag((*warrior)->screen_bounds().centre(), road);
  ASSERT_TRUE(world.run_until([&] { return !duel.troops().men.empty(); }));
  // Place 3 is the one just filled, behind the two of the starter set. It is used once a man
  // stands on the field.
  phone.drag(duel.magic_stack->places().at(3)->screen_bounds().centre(), road);
  ASSERT_TRUE(world.run_until([&] { return !phone.user().used_magic.empty(); }));

  // The back key asks about surrender during a battle, and the answer confirms it.
  rival.press_back();
  rival.answer();
  phone.wait_for("win.png");
  const protocol::MagicArray& magic = phone.user().editor.magic_array;
  int in_stock = 0;
  for (const auto& kind : magic.cards) in_stock += kind.count;
  EXPECT_EQ(in_stock, 2 + 2 + 1 + 1) << "the two starter kinds, the last one bought, and the reward";
  EXPECT_THAT(magic.magic_in_deck, SizeIs(3));
  EXPECT_EQ(magic.cards, on_server().magic_array.cards);
  EXPECT_EQ(phone.user().temp_editor, phone.user().editor);
}

TEST_F(Editing, ARequestThatCannotBeSentIsReportedAndTheEditorGoesOn) {
  log_in();
  open_editor();
  tap_card(0);
  tap_info(1);
  phone.tap("sell.png");
  // Closed between the question and its answer, so the sale fails at the moment of sending, and
  // the save after it too.
  phone.session().game.link.close();
  phone.answer();
  EXPECT_FALSE(editor().state.editor_zoom_in_card);
  close_editor();
  phone.answer(Answer::yes);
  EXPECT_FALSE(editor_open());
  // Both failures are reported, in order, and nothing else is.
  EXPECT_THAT(phone.take_errors(), ElementsAre("sale_card", "save_cards"));
}

TEST_F(Editing, ADeckSoldOutStillLetsABattleBeFought) {
  log_in();
  // Set on the server directly, because the editor itself would refuse to take out the last card.
  world.server.realm().holdings.save_deck(phone.user().user_id, {});
  phone.tap("main/play.png");
  ASSERT_TRUE(world.run_until([&] { return static_cast<bool>(phone.session().battles.battle()); }));
  world.run(3000);
}

TEST_F(Editing, TheBackShowsOnlyTheFiguresThatTheRecordHolds) {
  log_in();
  const std::string card = protocol::Message::of(cards()[0]).text();
  // The closing brace is cut off and two nulls are added at the end: {"id":1} would become
  // {"id":1,"health":null,"ru_deck_name":null}.
  const std::string held = card.substr(0, card.size() - 1) + R"(,"health":null,"ru_deck_name":null})";
  for (auto* copy : {&phone.user().editor, &phone.user().temp_editor})
    copy->cards_array.cards[0] = protocol::Message::parse(held).as<CardRecord>();
  open_editor();
  tap_info(0);
  EXPECT_TRUE(phone.reads("Attack: "));
  // The null is in the Russian name alone, so the English line must still be there, while the line
  // for health is left out.
  EXPECT_TRUE(phone.reads("Deck:  " + cards()[0].en_deck_name));
  EXPECT_FALSE(phone.reads("Health: "));
}

class EditorScreens : public Collector, public testing::WithParamInterface<Display> {
 protected:
  EditorScreens() : Collector(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(, EditorScreens, testing::ValuesIn(every_display()),
                         testing::PrintToStringParamName());

TEST_P(EditorScreens, TheCounterStandsBesideTheCloseButtonAndTheCardsAreDrawnInOrder) {
  log_in();
  open_editor();
  const double W = phone.display.width;
  const Rect counter = editor().cards->cards_count().screen_bounds();
  const Rect close = editor().close_button().screen_bounds();
  EXPECT_NEAR(counter.top(), 1.2 * phone.session().kit.metrics.header_bg_height, 0.5);
  EXPECT_NEAR(counter.right(), W - close.width - 0.01 * W, 0.5);
  EXPECT_LE(editor().edito_cards_buttons->screen_bounds().right(), counter.left());

  for (const int type : {CardRecord::warrior, CardRecord::turret}) {
    // All nine starter cards fit on the first page, so the place in the record is also the place
    // among the faces.
    const auto card = std::ranges::find(cards(), type, &CardRecord::type_card) - cards().begin();
    const ui::CardFace& face = *faces().at(static_cast<std::size_t>(card));
    const auto& drawn = face.image->parent()->children();
    // The position among the siblings. Later children are drawn over earlier ones, so a greater
    // number lies on top.
    const auto order = [&](const Handle<Image>& part) {
      return std::ranges::find_if(drawn, [&](const auto& child) { return child.get() == part.get(); }) -
             drawn.begin();
    };
    EXPECT_LT(order(face.info_btn), order(face.level_info)) << "the badge lies over the info button";

    const Rect stats = face.stat_unit->screen_bounds();
    // In heights of the strip of figures, from the picture's bottom to the strip's centre: a strip
    // 40 high is centred 30 above it on a warrior and 50 on a turret.
    const double rise = type == CardRecord::warrior ? 0.75 : 1.25;
    EXPECT_NEAR(stats.centre().y, face.image->screen_bounds().bottom() - rise * stats.height, 0.5) << type;
  }
}

TEST_P(EditorScreens, OpenAndPage) {
  // Fourteen cards need two pages on every display: 10 and 4 on the 1024 wide one, 12 and 2 on the
  // others. The extra copies of kind 1 also give the deck's first card twins to combine with.
  log_in({1, 1, 7, 9, 12});
  open_editor();
  phone.screenshot("editor_cards");
  const std::size_t on_a_page = GetParam().width == 1024 ? 10 : 12;
  EXPECT_THAT(faces(), SizeIs(on_a_page));
  const double arrow = phone.find("editor/str.png")->screen_bounds().left();
  EXPECT_LE(faces().back()->screen_bounds().right(), arrow);

  tap_info(0);
  phone.screenshot("editor_zoom");
  phone.press_back();
  swipe_left();
  EXPECT_THAT(faces(), SizeIs(14 - on_a_page));
  EXPECT_EQ(deck_size(), 8) << "the swipe began on a card, and must not move it";

  choose_tab("decks");
  phone.screenshot("editor_decks");
  choose_tab("my_deck");
  tap_plus(0);
  tap_card(0);
  tap_card(2);
  phone.screenshot("editor_upgrade");

  choose_tab("magic_tab");
  phone.screenshot("editor_magic");
  tap_info(2);
  phone.screenshot("editor_magic_zoom");
  phone.press_back();
  choose_tab("cards_tab");
  EXPECT_THAT(faces(), SizeIs(8)) << "the deck is back in place of the upgrade page";

  // Seven of the eight go out and keep their places, so place 7 is the last card of the deck,
  // whose sale is refused.
  for (std::size_t place = 0; place < 7; ++place) tap_card(place);
  tap_info(7);
  phone.tap("sell.png");
  answer();
  ASSERT_TRUE(phone.reads(phone.text("popup", "last_card_of_deck")));
  phone.screenshot("editor_last_card");
}

TEST_P(EditorScreens, TheCopiesToCombineTurnBySwipeAloneAtTheFullSizeOfAPage) {
  // With the one from the starter set this makes twelve copies of kind 1.
  log_in(std::vector<int>(11, 1));
  open_editor();
  tap_plus(static_cast<std::size_t>(std::ranges::find(cards(), 1, &CardRecord::id) - cards().begin()));
  const auto& copies = editor().cards->upgrade_page()->update_cards();
  ASSERT_THAT(copies, SizeIs(12));
  phone.screenshot("editor_upgrade_pages");
  EXPECT_FALSE(phone.sees("editor/str.png")) << "no arrows beside the copies";

  const Rect first = copies.front()->image->screen_bounds();
  const double H = phone.display.height;
  EXPECT_NEAR(first.height, collection::PagedGrid::small_card_height * collection::PagedGrid::page_scale * H,
              0.5);
  // The places begin where the two rows of the other fields begin, and the copies end within the panel.
  const Rect panel = editor().state.panel;
  const double two_rows = 2 * collection::PagedGrid::card_height * collection::PagedGrid::page_scale * H;
  // The upgrade button is level with the middle of the places, so half a small card above its
  // centre is their top edge.
  const double places_top = editor().cards->upgrade_page()->upgrade_button().screen_bounds().centre().y -
                            collection::PagedGrid::small_card_height * H / 2;
  EXPECT_NEAR(places_top, panel.top() + (panel.height - two_rows) / 2, 0.5);
  EXPECT_LE(copies.front()->screen_bounds().bottom(), panel.bottom());
  const auto on_a_page = faces().size();
  // The cast drops the fraction: a panel 900 wide holds six copies of 140, not 6.4.
  EXPECT_EQ(on_a_page, static_cast<std::size_t>(editor().state.panel.width / first.width));

  swipe_left();
  ASSERT_FALSE(faces().empty());
  // Indexes start at 0, so the copy at `on_a_page` is the first one that did not fit.
  EXPECT_EQ(faces().front().get(), copies.at(on_a_page).get()) << "the next page";
  tap(*faces().front());
  EXPECT_TRUE(copies.at(on_a_page)->dimmed()) << "a copy from the second page is placed";
}

TEST_P(EditorScreens, TheBackOfAZoomedCardHasItsPriceAtTheTopAndItsFiguresInStepsBelow) {
  log_in();
  open_editor();
  tap_info(0);
  const Rect back = editor().state.editor_zoom_in_card->back->screen_bounds();
  const double h = back.height;
  const double sheet = back.top() - 0.03 * h;  // The scrolling sheet begins a little above the picture.
  const double price = phone.find(phone.text("editor", "price"))->screen_bounds().centre().y;
  // With a picture 550 high the sheet begins 16.5 above it, the price is centred 50 below that,
  // and the first line follows 55 further down.
  EXPECT_NEAR(price, sheet + h / 11, 0.5);
  for (const char* coin : {"header/gold.png", "header/silver.png"}) {
    const Rect drawn = phone.find(coin)->screen_bounds();
    EXPECT_NEAR(drawn.height, 0.05 * h, 0.5) << coin;
    EXPECT_NEAR(drawn.centre().y, price, 0.5) << coin;
  }
  const bool ru = GetParam().language == "ru";
  const std::string deck = ru ? "Колода:  " + cards()[0].ru_deck_name : "Deck:  " + cards()[0].en_deck_name;
  EXPECT_NEAR(phone.find(deck)->screen_bounds().centre().y, price + 0.1 * h, 0.5) << "the first line";
}

}  // namespace
}  // namespace quorin::test
