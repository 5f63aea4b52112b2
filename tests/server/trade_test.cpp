/*
 * Checks how cards and magic are bought, sold, upgraded, combined and placed in the deck, by
 * sending requests as one player and comparing the answers with what the server has kept. The kept
 * state is read by logging in again, which exposes an answer that was never saved as well as a
 * refusal that changed something. Where a test needs a state that ordinary requests would reach
 * slowly, it writes to the server's database directly and then goes on over the same connection.
 */
#include "server/holdings/trade.h"

#include <fmt/core.h>

#include <algorithm>

#include "server/holdings/records.h"
#include "server/stand_in.h"

namespace quorin::server {
namespace {

using protocol::CardRecord;

// A new account has 500 silver and 20 gold.
class Trading : public StandIn {
 protected:
  static constexpr int swordsman = 1, archer = 2, hunter = 5, witch = 13, healing = 1, fireball = 5;

  // Logs in afresh, for what the server has really kept.
  reply::AuthUser kept() { return ann.log_in("ann@example.org"); }

  // Each call logs in again, so the result is the stored state at that moment. The order of the
  // collection is kept, and the tests rely on it when they pick a copy by its index.
  std::vector<CardRecord> copies(int kind) {
    auto cards = kept().editor.cards_array.cards;
    std::erase_if(cards, [kind](const CardRecord& card) { return card.id != kind; });
    return cards;
  }

  // Opens the running server's database file a second time. The account is read inside the
  // transaction and saved after the change, so edits to its fields and to the holdings are
  // committed together. If the change throws, commit is not reached.
  void behind_her_back(const std::function<void(Account&, Holdings&)>& change) {
    Database db(folder.root() + "/quorin.sqlite");
    Accounts accounts(db, Hashing::quick);
    Holdings holdings(db);
    Transaction transaction(db);
    Account account = accounts.get(made.user_id);
    change(account, holdings);
    accounts.save(account);
    transaction.commit();
  }

  // Asks for the level after the one the given record shows, so a stale record asks for the wrong
  // level. The 7 is an arbitrary count that the reply has to hand back as card_count.
  reply::EditorUpgradeBtnResponse pay_to_upgrade(const CardRecord& card) {
    return ann.ask<reply::EditorUpgradeBtnResponse>(
        request::PreloadUpgradeCard{card.id, card.level + 1, true, card.real_id, 7});
  }

  // The connection must stand before the next member, whose initialiser registers over it. The
  // server that both need belongs to the base class and therefore exists already.
  Caller ann{*server};
  const reply::RegistrationResponse made = ann.register_as("ann@example.org", "Ann");
};

TEST_F(Trading, ACardIsBoughtUpgradedAndSoldForHalf) {
  const auto bought = ann.ask<reply::BuyCard>(request::BuyCard{swordsman});
  EXPECT_EQ(bought.refresh_money.silver, 400);
  EXPECT_EQ(bought.card, kept().editor.cards_array.cards.at(0));
  EXPECT_EQ(bought.card.card_repeat, 1);

  const auto upgraded = pay_to_upgrade(bought.card);
  EXPECT_TRUE(upgraded.card.level == 2 && upgraded.card.health > bought.card.health &&
              upgraded.card_count == 7);
  EXPECT_EQ(kept().silver, 400 - upgraded.card.silver);

  // From 500 silver, 100 went on the card and 100 on level 2, which left 300. Half of the 200
  // spent comes back and makes 400.
  EXPECT_EQ(ann.ask<reply::SaleCard>(request::SaleCard{bought.card.real_id}).refresh_money.silver, 400);
  EXPECT_EQ(ann.ask<reply::EditorTakeAll>(request::SaleCard{bought.card.real_id}), made.editor)
      << "a copy that is gone is answered with the collection as it is";
  EXPECT_EQ(kept().editor, made.editor);
  EXPECT_EQ(kept().silver, 400);
}

TEST_F(Trading, CombiningAddsTheLevelsAndKeepsTheCopyInTheDeck) {
  const auto pair = copies(hunter);
  ASSERT_TRUE(!pair.at(0).in_deck && pair.at(1).in_deck);
  // Raises the copy outside the deck to level 2, so that combining it with the level 1 copy must
  // give 2 + 1 = 3, the level previewed next.
  pay_to_upgrade(pair[0]);
  const auto preview = ann.ask<reply::PreloadUpgradeCard>(request::PreloadUpgradeCard{hunter, 3});
  const request::UpgradeCard combine{pair[0].real_id, false, pair[1].real_id, true, hunter, 10};
  EXPECT_EQ(ann.ask<reply::UpgradeCardResponse>(combine).update_id, pair[1].real_id);

  // The preview belongs to no copy, so the id and the place in the deck are filled in from the
  // copy that survives. Comparing whole vectors also shows that the other copy is gone.
  CardRecord expected = preview;
  expected.real_id = pair[1].real_id;
  expected.in_deck = true;
  EXPECT_EQ(copies(hunter), std::vector{expected}) << "the level that the request claims counts for nothing";
}

TEST_F(Trading, TheLastLevelIsRefusedAsOneThatIsNotYetOpen) {
  behind_her_back(
      [&](Account& account, Holdings& holdings) { holdings.add_card(account.id, swordsman, 10); });
  const auto top = copies(swordsman).at(0);
  ASSERT_EQ(top.level, 10);
  const auto refused = pay_to_upgrade(top);
  EXPECT_TRUE(refused.not_avail && refused.avail == 11);
  EXPECT_EQ(copies(swordsman).at(0), top);
  EXPECT_EQ(kept().silver, 500);
}

// The sale comes first, so the deck sent afterwards names one id that no longer exists and one
// that does. The valid half is still saved, which leaves a count of 1.
TEST_F(Trading, ADeckThatNamesACopyJustSoldKeepsTheRestAndIsAnsweredWithTheCollection) {
  const auto pair = copies(hunter);
  ASSERT_TRUE(pair.at(1).in_deck);
  ann.ask<reply::SaleCard>(request::SaleCard{pair[0].real_id});
  const auto truth = ann.ask<reply::EditorTakeAll>(request::SaveDeck{{pair[0].real_id, pair[1].real_id}});
  EXPECT_EQ(truth, kept().editor);
  EXPECT_EQ(truth.cards_array.count_in_deck, 1);
  EXPECT_TRUE(copies(hunter).at(0).in_deck);
  EXPECT_TRUE(ann.send(request::SaveDeck{{pair[1].real_id}}).empty())
      << "a deck that is all there is not answered";
}

TEST_F(Trading, TheLastCardOfTheDeckIsNotSoldSoThatNoBattleBeginsWithAnEmptyHand) {
  const int only = copies(archer).at(0).real_id;
  ann.send(request::SaveDeck{{only}});
  const auto before = kept();
  EXPECT_EQ(ann.ask<reply::EditorTakeAll>(request::SaleCard{only}), before.editor);
  EXPECT_EQ(kept().editor, before.editor);
  EXPECT_EQ(kept().silver, before.silver);
  // Runs over the snapshot taken before, so the sales do not disturb the loop. The ask inside also
  // demands that every one of these sales is accepted.
  for (const CardRecord& spare : before.editor.cards_array.cards)
    if (!spare.in_deck) ann.ask<reply::SaleCard>(request::SaleCard{spare.real_id});
  EXPECT_EQ(kept().editor.cards_array.cards.size(), 1U) << "the cards outside the deck go";
}

TEST_F(Trading, TheDeckAndItsMagicAreSaved) {
  const int only = copies(archer).at(0).real_id;
  ann.send(request::SaveDeck{{only}});
  EXPECT_EQ(ann.ask<reply::BuyCard>(request::BuyMagic{fireball}).magic.magic_id, fireball);
  ann.send(request::SaveMagic{{fireball, fireball, fireball}});

  const auto [cards, magic, decks] = kept().editor;
  EXPECT_TRUE(cards.count_in_deck == 1 && copies(archer).at(0).in_deck);
  EXPECT_EQ(magic.magic_in_deck.size(), 3u);
  EXPECT_TRUE(magic.cards.at(0).magic_id == fireball && magic.cards.at(0).count == 1);
  EXPECT_TRUE(magic.cards.at(1).magic_id == healing && magic.cards.at(1).count == 3);
}

TEST_F(Trading, WantOfMoneyOrOfLevelIsToldAndCostsNothing) {
  behind_her_back([](Account& account, Holdings& holdings) {
    account.silver = 30;
    account.gold = 1;
    holdings.add_card(account.id, witch, 1);
  });
  const auto before = kept();
  // The gold in this reply is what would be left after the gold part of the price. A swordsman
  // costs silver only, so the 1 gold remains; magic 6 would use it and leave 0.
  EXPECT_EQ(ann.ask<reply::NoMoney>(request::BuyCard{swordsman}).gold, 1);
  EXPECT_EQ(ann.ask<reply::NoMoney>(request::BuyMagic{6}).gold, 0) << "its price takes that gold";
  // The text is the shortfall: a price of 100 less the 30 silver at hand.
  EXPECT_EQ(pay_to_upgrade(copies(swordsman).at(0)).no_money, "70");
  EXPECT_EQ(pay_to_upgrade(copies(witch).at(0)).avail, 5);
  EXPECT_EQ(kept().editor, before.editor);

  // One gold buys 50 silver, so 30 becomes 80. With no gold left, the second exchange gets a
  // different reply.
  const auto exchanged = ann.ask<reply::RefreshMoney>(request::ExchGold{});
  EXPECT_TRUE(exchanged.gold == 0 && exchanged.silver == 80);
  ann.ask<reply::InfoExch>(request::ExchGold{});
}

TEST_F(Trading, UnsoundRequestsAreRefusedAndChangeNothing) {
  const int bobs =
      Caller(*server).register_as("bob@example.org", "Bob").editor.cards_array.cards.at(0).real_id;
  const int mine = copies(swordsman).at(0).real_id;
  const int other_kind = copies(archer).at(0).real_id;
  // A single copy that is not hers is answered with her true collection, as if her client were out
  // of date. A deck that names Bob's copy is an error, unlike a deck that names a copy already
  // sold. Ten times the same id, a copy combined with itself and two different kinds are errors
  // too.
  const std::pair<Message, const char*> refusals[] = {
      {Message::of(request::BuyCard{witch}), "server_error"},
      {Message::of(request::BuyCard{999}), "server_error"},
      {Message::of(request::BuyMagic{-1}), "server_error"},
      {Message::of(request::AddGold{"quorin_gold6"}), "server_error"},
      {Message::of(request::SaveDeck{{mine, bobs}}), "server_error"},
      {Message::of(request::SaveDeck{std::vector(10, mine)}), "server_error"},
      {Message::of(request::SaveMagic{{healing, healing, healing, healing}}), "editor_take_all"},
      {Message::of(request::SaveMagic{{healing, healing, healing, fireball, fireball}}), "server_error"},
      {Message::of(request::UpgradeCard{mine, true, mine}), "server_error"},
      {Message::of(request::UpgradeCard{mine, true, other_kind}), "server_error"},
      {Message::of(request::UpgradeCard{bobs, true, mine}), "editor_take_all"},
      {Message::of(request::PreloadUpgradeCard{swordsman, 2, true, bobs}), "editor_take_all"},
      {Message::of(request::SaleCard{bobs}), "editor_take_all"},
  };
  for (const auto& [message, answer] : refusals) {
    SCOPED_TRACE(message.text());
    EXPECT_EQ(ann.send_bytes(protocol::frame(message.text())).at(0).name(), answer);
  }
  // Doubled braces come out of the formatter as single ones. For a copy with id 3 the request says
  // 3.5, which must be refused and not cut down to 3, or her own card would be sold.
  const std::string half_a_copy = fmt::format(R"({{"m":7,"f":"sale_card","p":{{"card_id":{}.5}}}})", mine);
  EXPECT_EQ(ann.send_bytes(protocol::frame(half_a_copy)).at(0).name(), "server_error");
  // Compared once after all refusals, so a change made by any of them shows here.
  EXPECT_EQ(kept().editor, made.editor);
  EXPECT_TRUE(kept().silver == made.silver && kept().gold == made.gold);
}

TEST_F(Trading, AStorePurchaseIsCreditedOnce) {
  const request::AddGold purchase{"quorin_gold1",
                                  protocol::StoreReceipt{.state = "purchased", .identifier = "7"}};
  EXPECT_EQ(ann.ask<reply::RefreshMoney>(purchase).need_popup, 1);
  // The same receipt identifier comes a second time. The 24 gold is added to the first 20 once,
  // giving 44 and not 68.
  ann.send(purchase);
  EXPECT_EQ(kept().gold, 20 + 24);
}

TEST_F(Trading, TheFullestCollectionFitsAFrameAndTakesNoMore) {
  behind_her_back([](Account& account, Holdings& holdings) {
    // Measures a kind by the length of its level 10 record as message text, so that the collection
    // built below is the longest that can be sent, not merely the one with the most cards.
    const auto wordiness = [](const catalogue::Card& kind) {
      return Message::of(card_record(kind, 10)).text().size();
    };
    const catalogue::Card longest = std::ranges::max(catalogue::cards(), {}, wordiness);
    // Clears the starting cards so that the longest kind can take every place. The loop after it
    // adds copies until add_card reports that there is no more room.
    for (const auto& card : holdings.collection(account.id).cards_array.cards)
      holdings.remove_card({card.real_id});
    while (holdings.add_card(account.id, longest.id, 10)) continue;
    for (const auto& kind : catalogue::magics()) {
      // A count of seven digits lengthens the text of each magic as well.
      holdings.add_magic(account.id, kind.id, 1'000'000);
      holdings.place_magic(account.id, kind.id);
    }
  });
  // Ann's name is short, so this many bytes of the body are held back for accounts whose other
  // fields take more room.
  constexpr std::size_t room_for_names_and_dates = 3000;
  EXPECT_EQ(std::ssize(kept().editor.cards_array.cards), Holdings::most_cards);
  EXPECT_LT(Message::of(kept()).text().size(), protocol::max_body_size - room_for_names_and_dates);

  // She has 500 silver for a card that costs 100, so it is the full collection that refuses the
  // purchase. The reply takes the form of a lack of money, and nothing is charged.
  EXPECT_EQ(ann.ask<reply::NoMoney>(request::BuyCard{swordsman}).gold, 0);
  EXPECT_EQ(kept().silver, 500);
}

}  // namespace
}  // namespace quorin::server
