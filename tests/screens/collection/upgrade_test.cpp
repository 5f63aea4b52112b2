/*
 * Raises cards by the two ways the editor offers, paying silver on a card's back and combining two
 * copies on the upgrade page, and checks the collection, the balance and the requests. Most tests
 * let the simulated server answer. Where the order or content of the answers matters, the wire is
 * scripted and the test feeds the replies itself, or it is set to delay them. The last test mixes
 * upgrades with purchases, sales and deck changes at random, and compares the phone's saved copy
 * with what a new login brings.
 */
#include <fmt/core.h>

#include <random>
#include <type_traits>

#include "player/cards.h"
#include "screens/collection/collector.h"
#include "server/realm.h"

namespace quorin::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Upgrading : public Collector {
 protected:
  // Follows a pointer to the upgrade page, so `tap_plus` must have opened that page first.
  const collection::UpgradePage& page() const { return *editor().cards->upgrade_page(); }
  // A toggle: tapping a copy that is already placed takes it out again. The index counts the
  // copies on the page, not the cards of the collection.
  void place_copy(std::size_t index) {
    tap(*page().update_cards().at(index));
    world.run(300);
  }
  void combine() {
    tap(page().upgrade_button());
    answer(Answer::yes);
  }
  // Needs the card's back open, which `tap_info` does. The yes answers the question about the
  // price.
  void pay_for_upgrade() {
    phone.tap("upgrade.png");
    answer(Answer::yes);
  }
};

TEST_F(Upgrading, ALevelIsPaidForFromThePresentBalance) {
  // The balance of 150 pays for one level at 100 and leaves 50, so the second attempt below has to
  // be refused.
  log_in({}, 150);
  open_editor();
  tap_info(0);
  phone.tap("upgrade.png");
  EXPECT_TRUE(phone.sees("Upgrade this card for 100 silver?"));
  answer(Answer::yes);
  EXPECT_FALSE(editor().state.editor_zoom_in_card);
  EXPECT_EQ(cards()[0].level, 2);
  EXPECT_EQ(phone.user().header.silver, 50);
  EXPECT_TRUE(faces()[0]->level_info->path().ends_with("/2.png"));

  tap_info(0);
  EXPECT_TRUE(phone.sees("200")) << "the back shows the price of all its levels";
  pay_for_upgrade();
  EXPECT_TRUE(phone.sees(phone.text("editor", "no_money_text") + " 50."));
  answer();
  // A refusal leaves the card's back open and the level as it was, while the paid upgrade above
  // closed it.
  EXPECT_TRUE(editor().state.editor_zoom_in_card);
  EXPECT_EQ(cards()[0].level, 2);
}

TEST_F(Upgrading, APaidLevelIsTakenInOnceAndKeepsWhatItsAnswerLeavesOut) {
  log_in({}, 5000);
  open_editor();
  // A copy, because the record in the collection is about to be overwritten.
  const CardRecord before = cards()[0];
  ASSERT_FALSE(before.name.empty());
  // From here on the server's answers do not arrive by themselves, so the phone sees just the two
  // fed below.
  phone.wire.scripted = true;
  tap_info(0);
  pay_for_upgrade();
  // The doubled braces are fmt's way to write single ones. The answer leaves out name,
  // description, health and `avail`, which must survive, and brings a new attack of 99.
  const std::string answer = fmt::format(
      R"({{"s":1,"f":"editor_upgrade_btn_response","p":{{"id":{},"real_id":{},"file":"{}","deck_id":{},)"
      R"("type_card":{},"level":2,"attack":99,"silver":100,"gold":0,"card_count":1}}}})",
      before.id, before.real_id, before.file, before.deck_id, before.type_card);
  phone.feed_json(answer);
  // The same answer again must change nothing: the balance stays at 4900 and does not fall to
  // 4800.
  phone.feed_json(answer);

  const CardRecord& upgraded = cards()[0];
  EXPECT_EQ(std::pair(upgraded.level, upgraded.attack), std::pair(2, 99.0));
  EXPECT_EQ(std::tuple(upgraded.name, upgraded.desc, upgraded.health, upgraded.avail),
            std::tuple(before.name, before.desc, before.health, before.avail));
  EXPECT_EQ(phone.user().header.silver, 5000 - 100) << "paid once";
}

// The view lies over everything, the top bar too. Whatever comes of the upgrade that it asks for, it can be
// left at once, by a touch or by the back key, and the editor answers again.
TEST_F(Upgrading, TheZoomedCardCanBeLeftWhateverComesOfItsUpgrade) {
  log_in();
  open_editor();
  phone.wire.scripted = true;
  const struct {
    const char* story;
    // Null stands for no answer at all, and the loop then lets time pass instead of feeding one.
    const char* reply;
  } outcomes[] = {
      {"an answer that never comes", nullptr},
      {"one that cannot be read", R"({"s":1,"f":"editor_upgrade_btn_response","p":{"card_count":"x"}})"},
  };
  for (const auto& [story, reply] : outcomes) {
    for (const bool by_back_key : {false, true}) {
      SCOPED_TRACE(std::string(story) + (by_back_key ? ", closed by the back key" : ", closed by a tap"));
      tap_info(0);
      pay_for_upgrade();
      if (reply) {
        phone.feed_json(reply);
        EXPECT_THAT(phone.take_errors(), testing::ElementsAre("editor_upgrade_btn_response"));
      } else {
        world.run(5000);
      }
      if (by_back_key) phone.press_back();
      else phone.tap("main/close.png");
      EXPECT_FALSE(editor().state.editor_zoom_in_card);
    }
  }
  // The server answers again. The four rounds above asked for an upgrade and got none, and level 2
  // shows that just one of the five requests took effect.
  phone.wire.scripted = false;
  tap_info(0);
  pay_for_upgrade();
  world.run(500);
  EXPECT_EQ(cards()[0].level, 2) << "the answer to the last request is still taken in";
}

TEST_F(Upgrading, TheLastLevelIsRefusedAndTheCardStays) {
  // The card is added on the server during the login, so the phone loads it with the rest of the
  // collection.
  phone.log_in([&](server::Account& account) { world.server.realm().holdings.add_card(account.id, 1, 10); });
  open_editor();
  ASSERT_EQ(cards()[0].level, 10);
  const int silver = phone.user().header.silver;
  tap_info(0);
  pay_for_upgrade();
  world.run(500);
  EXPECT_TRUE(phone.sees(phone.text("editor", "avail_text") + " 11."));
  answer();
  EXPECT_TRUE(editor().state.editor_zoom_in_card);
  EXPECT_EQ(cards()[0].level, 10);
  EXPECT_EQ(phone.user().header.silver, silver);
}

TEST_F(Upgrading, TwoCopiesBecomeOne) {
  log_in({2});
  open_editor();
  tap_plus(1);
  // Copy 2 is placed and taken out again, then 1 and 0 are placed. The pair is complete just once,
  // so one preview is asked for.
  for (const std::size_t copy : {2, 2, 1, 0}) place_copy(copy);
  EXPECT_THAT(phone.sent<request::PreloadUpgradeCard>(), SizeIs(1));
  EXPECT_FALSE(page().update_cards()[0]->dimmed());

  combine();
  const auto sent = phone.sent<request::UpgradeCard>().at(0);
  // The greater id goes first in the request, although copy 1 was tapped before copy 0.
  EXPECT_GT(sent.card1_id, sent.card2_id);
  // Two of the three copies have become one, which leaves two. Combining these as well gives level
  // 3.
  EXPECT_THAT(page().update_cards(), SizeIs(2));
  EXPECT_EQ(deck_size(), 7);

  place_copy(0);
  place_copy(1);
  combine();
  EXPECT_EQ(cards()[1].level, 3);
  EXPECT_EQ(phone.user().temp_editor, on_server());
}

// The server holds the player at a lower level than his phone knows, and refuses to combine two copies that
// are still locked there. A sale asked for before that refusal comes is still answered as a sale.
TEST_F(Upgrading, ARefusedCombinationDoesNotTakeTheAnswerOfTheSaleAfterIt) {
  constexpr int halberdier = 7;
  phone.log_in([&](server::Account& account) {
    account.level = 2;
    for (int copy = 0; copy < 2; ++copy) world.server.realm().holdings.add_card(account.id, halberdier, 1);
  });
  // Lowered after the login and on the server alone, so the phone still goes by level 2 and lets
  // the player combine the copies.
  world.change_account(phone.user().user_id, [](server::Account& account) { account.level = 1; });
  open_editor();
  const auto place_of = [&](const auto& which) {
    // If no card matches, the result is the number of cards, which is no valid place, so callers
    // must ask for a card that is there.
    return static_cast<std::size_t>(std::ranges::find_if(cards(), which) - cards().begin());
  };
  tap_plus(place_of([](const CardRecord& card) { return card.id == halberdier; }));
  place_copy(0);
  place_copy(1);
  // Answers are held back from here, so the sale is asked for before the refusal of the
  // combination arrives.
  phone.wire.delaying = true;
  combine();
  world.run(300);
  // Copied, since it is looked up by `real_id` again after the sale, when it should be gone.
  const CardRecord spare =
      cards()[place_of([&](const CardRecord& card) { return !card.in_deck && card.id != halberdier; })];
  choose_tab("all_cards");
  tap_info(place_of([&](const CardRecord& card) { return card.real_id == spare.real_id; }));
  phone.tap("sell.png");
  answer();
  phone.wire.delaying = false;
  answer();
  EXPECT_THAT(phone.sent<request::UpgradeCard>(), SizeIs(1));
  EXPECT_FALSE(player::index_of_card(phone.user(), spare.real_id)) << "the sale was taken in";
  EXPECT_EQ(phone.user().temp_editor, on_server());
}

TEST_F(Upgrading, NeitherALatePreviewNorALockedResultArmsTheButton) {
  log_in();
  open_editor();
  phone.wire.scripted = true;
  // A preview made up from an owned card, with an `avail` of 7 that the player has not reached.
  CardRecord result = cards()[1];
  result.level = 2;
  result.avail = 7;
  tap_plus(1);
  place_copy(0);
  place_copy(1);
  // One copy is taken out before the preview arrives, so the preview belongs to a pair that is no
  // longer there and must leave the button unarmed.
  tap_card(0);
  phone.feed(reply::PreloadUpgradeCard{result});
  EXPECT_TRUE(phone.sees("upgrade_button_new.png"));
  EXPECT_FALSE(popup_open());

  place_copy(0);
  // With the pair complete the same preview is accepted, but its result is locked: the player is
  // told so, and the button stays dead.
  phone.feed(reply::PreloadUpgradeCard{result});
  EXPECT_TRUE(phone.sees(phone.text("editor", "avail_text") + " 7."));
  answer();
  phone.tap("upgrade_button_new_not_ready.png");
  EXPECT_FALSE(popup_open());
}

TEST_F(Upgrading, ALateReplyFindsItsCopiesWhereverTheyAre) {
  log_in();
  open_editor();
  // Both are held by value because the sale and the upgrade shift the places of the cards.
  const CardRecord survivor = cards()[1];
  const CardRecord bystander = cards()[3];
  tap_plus(1);
  place_copy(0);
  place_copy(1);
  // Scripted only after both copies are placed, so that the answer to the combination can be held
  // back until the sale is done and the editor closed.
  phone.wire.scripted = true;
  combine();
  choose_tab("all_cards");
  tap_info(0);
  phone.tap("sell.png");
  answer();
  ASSERT_EQ(phone.sent<request::SaleCard>().at(0).card_id, cards()[0].real_id);
  phone.feed(reply::SaleCard{.real_id = cards()[0].real_id});
  close_editor();

  phone.feed(reply::UpgradeCardResponse{survivor.real_id});
  ASSERT_THAT(cards(), SizeIs(7));
  // The sold card 0 is gone, so the survivor moves from place 1 to 0. Its twin is gone too, so the
  // bystander moves from 3 to 1.
  EXPECT_EQ(cards()[0].real_id, survivor.real_id);
  EXPECT_EQ(cards()[0].level, 2);
  EXPECT_EQ(cards()[1], bystander);

  const auto combined = cards();
  phone.feed(reply::UpgradeCardResponse{survivor.real_id});
  EXPECT_EQ(cards(), combined) << "an answer that came twice";
}

// Copies of one kind may lie in any order, and a place's record has a stock that nobody reads.
protocol::EditorRecord comparable(protocol::EditorRecord record) {
  std::ranges::sort(record.cards_array.cards, {}, &CardRecord::real_id);
  std::ranges::sort(record.magic_array.cards, {}, &protocol::MagicRecord::magic_id);
  std::map<int, protocol::MagicRecord> places;
  for (const auto& [place, magic] : record.magic_array.magic_in_deck) {
    const int next = static_cast<int>(places.size()) + 1;
    places[next].magic_id = magic.magic_id;
  }
  record.magic_array.magic_in_deck = places;
  return record;
}

// The working and the saved collection must list the same cards at the same levels and in the same
// order, while their decks may differ until saved.
void expect_consistent(const player::User& user) {
  const auto& working = user.editor.cards_array.cards;
  for (const protocol::CardsArray& copy : {user.editor.cards_array, user.temp_editor.cards_array}) {
    // A failed ASSERT leaves the function, so the loop below never reads past the end of the
    // shorter list.
    ASSERT_THAT(copy.cards, SizeIs(working.size()));
    EXPECT_EQ(copy.count_in_deck, std::ranges::count(copy.cards, true, &CardRecord::in_deck));
    for (std::size_t index = 0; index < working.size(); ++index) {
      const CardRecord& card = copy.cards[index];
      EXPECT_EQ(std::pair(card.real_id, card.level), std::pair(working[index].real_id, working[index].level));
      // The card itself is not counted: of three copies each has a `card_repeat` of 2.
      EXPECT_EQ(card.card_repeat, std::ranges::count(working, card.id, &CardRecord::id) - 1);
    }
  }
}

TEST_F(Upgrading, AfterARandomSessionTheSavedCopyIsWhatTheServerHolds) {
  log_in({1, 3, 6}, 100'000);
  open_editor();
  // The fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937 random(8);
  // `count` must not be 0, since it is the divisor.
  const auto any = [&](std::size_t count) { return random() % count; };
  const auto leave_for = [&](const std::string& tab) {
    choose_tab(tab);
    // Changes to the deck bring up a question on leaving the tab. About one time in three they are
    // dropped instead of saved.
    if (popup_open()) answer(any(3) == 0 ? Answer::no : Answer::yes);
  };
  // As the shop does, but from the editor.
  const auto buy = [&](auto order) {
    phone.session().game.link.send_request_to_server(order);
    using enum reply::BuyCard::Operation;
    const bool magic_ordered = std::is_same_v<decltype(order), request::BuyMagic>;
    // The purchase is noted before the world runs on, so the note is there when the reply comes
    // in.
    phone.session().collection.purchases.asked(magic_ordered ? magic : card);
    world.run(300);
  };
  const std::function<void()> operations[] = {
      [&] { tap_card(any(faces().size())); },
      [&] { buy(request::BuyCard{1 + static_cast<int>(any(6))}); },
      [&] { buy(request::BuyMagic{1 + static_cast<int>(any(5))}); },
      [&] {
        tap_info(any(faces().size()));
        if (any(2) == 0) return pay_for_upgrade();
        phone.tap("sell.png");
        answer();
      },
      [&] {
        const std::size_t place = any(faces().size());
        // A card without an upgrade button has no page to open, so this turn does nothing.
        if (!faces()[place]->upgrade_button) return;
        tap_plus(place);
        place_copy(1);
        place_copy(0);
        combine();
        choose_tab("all_cards");
      },
      [&] {
        leave_for("magic_tab");
        for (int taps = 0; taps < 3; ++taps) tap_card(any(faces().size()));
        leave_for("cards_tab");
      },
  };
  for (int step = 0; step < 90 && !HasFailure(); ++step) {
    // With fewer than six cards the draw is replaced by operation 1, a purchase, so that sales and
    // combinations cannot use up the collection.
    operations[cards().size() < 6 ? 1 : any(std::size(operations))]();
    // A tap on a card follows every operation, so that the decks keep changing between the others.
    operations[0]();
    expect_consistent(phone.user());
  }
  // These two checks make sure that the random run did ask for upgrades and receive magic, without
  // which the comparison would prove little.
  EXPECT_THAT(phone.sent<request::UpgradeCard>(), testing::Not(IsEmpty()));
  EXPECT_GT(phone.user().temp_editor.magic_array.cards.size(), 2u) << "the purchases arrived";

  // Copied before the restart. The saved copy is compared and not the working one, whose latest
  // changes may never have been sent.
  const player::User before = phone.user();
  phone.restart();
  phone.log_in();
  EXPECT_EQ(comparable(before.temp_editor).cards_array, comparable(phone.user().editor).cards_array);
  EXPECT_EQ(comparable(before.temp_editor).magic_array, comparable(phone.user().editor).magic_array);
  EXPECT_EQ(before.header.silver, phone.user().header.silver);
}

}  // namespace
}  // namespace quorin::test
