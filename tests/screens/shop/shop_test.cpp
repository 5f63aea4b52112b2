/*
 * Plays a customer in the shop, from the tap on a card to what the server has kept after a
 * restart. Most tests enter through the fixture, which can alter the account before the login,
 * then tap pictures by name and compare the balance, the messages sent and the two copies of the
 * collection, editor and temp_editor. Others take pictures away, or run on each display, to check
 * that the tabs, the gold packs and the way out still work.
 */
#include <fmt/core.h>

#include <ranges>

#include "engine/desktop/folders.h"
#include "screens/shop/shopper.h"

namespace quorin::test {
namespace {

// A new account has 500 silver and 20 gold.
class Shopping : public testing::Test {
 protected:
  // The prepare function is handed to the login, so a test can set the account's silver, gold or
  // level before the shop opens.
  void enter(const std::function<void(server::Account&)>& prepare = {}) {
    phone.log_in(prepare);
    phone.open_shop();
  }

  // The last purchase's answer arrives once more.
  void answered_again() {
    // Searches from the newest message back and dereferences the result unchecked, so the server
    // must have answered a purchase with BuyCard before this is called.
    const auto last = std::ranges::find_if(phone.wire.received | std::views::reverse, [](const auto& body) {
      return protocol::Message::parse(body).name() == reply::BuyCard::reply;
    });
    phone.feed_json(*last);
  }

  // Counts frost in temp_editor, the copy that the tests compare with editor after a purchase; no
  // record at all counts as 0.
  int frost() const {
    const auto& magic = phone.user().temp_editor.magic_array.cards;
    const auto found = std::ranges::find(magic, std::string("frost"), &protocol::MagicRecord::file);
    return found == magic.end() ? 0 : found->count;
  }

  // Taps the inactive picture of the magic tab, so another tab must be open when this is called.
  void buy_frost() {
    phone.tap("magic_tab_not_active.png");
    phone.tap("frost.png");
    phone.buy();
  }

  World world;
  Shopper phone{world};
};

TEST_F(Shopping, ACardAndMagicAreBoughtAndKept) {
  enter();
  // This is a copy, not a reference, because the purchases below are measured against it.
  const auto before = phone.user().editor;
  phone.tap("swordsman.png");
  phone.tap("buy.png");
  // Cancelling the price question sends nothing and leaves the card's view open, which is why
  // buy() can tap the same button straight away.
  phone.answer(Answer::cancel);
  EXPECT_THAT(phone.sent<request::BuyCard>(), IsEmpty());
  phone.buy();
  phone.tap("magic_tab_not_active.png");
  phone.tap("frost.png");
  phone.buy();
  EXPECT_EQ(phone.user().header.silver, 500 - 100 - 70);

  const auto after = phone.user().temp_editor;
  EXPECT_EQ(after.cards_array.cards.size(), before.cards_array.cards.size() + 1);
  EXPECT_EQ(after.magic_array.cards.back().file, "frost");
  phone.press_back();
  EXPECT_FALSE(phone.in_shop()) << "a closed view leaves the back key to the shop";

  phone.restart();
  phone.log_in_as_newcomer();
  // The phone has been restarted, so the editor it holds now comes with the login and must equal
  // what the purchases left in temp_editor.
  EXPECT_EQ(phone.user().editor, after);
}

// Replays one answer after a magic purchase and one after a card purchase, since a repeat could be
// counted in either list. A repeat that counted would make temp_editor differ from editor, or both
// differ from what the server returns after the restart.
TEST_F(Shopping, AnAnswerThatComesTwiceCountsOnce) {
  enter();
  phone.tap("swordsman.png");
  phone.buy();
  phone.tap("magic_tab_not_active.png");
  phone.tap("frost.png");
  phone.buy();
  answered_again();
  phone.tap("magic_tab_active.png");
  phone.tap("cards_tab_not_active.png");
  phone.tap("swordsman.png");
  phone.buy();
  answered_again();
  const auto bought = phone.user().editor;
  EXPECT_EQ(phone.user().temp_editor, bought);

  phone.restart();
  phone.log_in_as_newcomer();
  EXPECT_EQ(phone.user().editor, bought) << "as the server holds it";
}

// Frost costs 70 silver, and a gold is exchanged for 50.
TEST_F(Shopping, ARefusalAnswersItsOwnPurchaseSoThatTheNextCountsOnce) {
  // With 60 silver the first frost is refused. One gold then brings 60 + 50 = 110, which pays the
  // 70 and leaves 40.
  enter([](server::Account& account) { account.silver = 60; });
  buy_frost();
  ASSERT_TRUE(phone.asked("popup", "you_have_some_gold"));
  phone.answer(Answer::yes);
  phone.tap("shop/silver.png");
  phone.world.run(300);
  buy_frost();
  // Two purchases were asked for but only the second was granted, so even with its answer repeated
  // the count must be 1.
  answered_again();
  EXPECT_EQ(frost(), 1);
  EXPECT_EQ(phone.user().editor, phone.user().temp_editor);

  phone.restart();
  phone.log_in_as_newcomer();
  EXPECT_EQ(frost(), 1) << "as the server holds it";
}

// The server holds the player at a lower level than his phone has heard of, and refuses a card that is still
// locked there: the refusal answers that purchase, so the magic bought next is taken in.
TEST_F(Shopping, ACardThatTheServerRefusesLeavesTheNextPurchaseItsOwnAnswer) {
  enter([](server::Account& account) { account.level = 2; });
  // This comes after the login, so the phone still goes by level 2 and shows the halberdier with a
  // buy button, while the server decides by level 1.
  world.change_account(phone.user().user_id, [](server::Account& account) { account.level = 1; });
  phone.tap("halberdier.png");
  phone.buy();
  ASSERT_TRUE(phone.asked("popup", "server_error"));
  phone.answer();
  buy_frost();
  EXPECT_EQ(frost(), 1);
  EXPECT_EQ(phone.user().editor, phone.user().temp_editor);
}

// The view closes with the question, and the card beneath the price question's OK is locked.
TEST_F(Shopping, ATripleClickOnTheConfirmationBuysOnceAndOpensNothingBeneath) {
  enter();
  phone.tap("swordsman.png");
  phone.tap("buy.png");
  phone.wait_for("en/5.png");
  // All three taps land on the spot where the button was found. The first confirms, and the other
  // two fall on whatever lies there once the question and the view are gone.
  phone.tap_quickly(phone.find("en/5.png")->screen_bounds().centre(), 3);
  phone.world.run(400);
  EXPECT_THAT(phone.sent<request::BuyCard>(), SizeIs(1));
  // The price text would be readable here if a late tap had opened another card or asked the
  // question again.
  EXPECT_FALSE(phone.reads(phone.text("editor", "price")));
  EXPECT_EQ(phone.user().header.silver, 500 - 100);
}

TEST_F(Shopping, LockedCardsAndBustersOpenWithoutBuy) {
  enter();
  phone.tap("halberdier.png");
  EXPECT_TRUE(phone.sees("zoom_cards/1/halberdier.png") && !phone.sees("buy.png"));
  phone.press_back();
  phone.tap("buster_not_active.png");
  phone.tap("editor/buster/2.png");
  EXPECT_TRUE(phone.sees("zoom_buster/2.png") && !phone.sees("buy.png"));
}

// Follows one list through a change of sub-tab. A card counts as on screen only when its centre is
// within the stage, which is how the second page is told from the first.
TEST_F(Shopping, ListsKeepTheirPageWhileADeckIsLookedAt) {
  enter();
  phone.swipe();
  EXPECT_TRUE(phone.on_screen("evil_eye.png") && !phone.on_screen("swordsman.png"));
  EXPECT_FALSE(phone.sees("buy.png")) << "the end of a swipe opens nothing";

  phone.tap("decks_not_active.png");
  phone.tap("decks/wilds.png");
  EXPECT_TRUE(phone.on_screen("goblin.png") && !phone.sees("swordsman.png"));
  // Tapping the sub-tab that is already active leads from the opened deck back to the list of
  // decks.
  phone.tap("decks_active.png");
  EXPECT_TRUE(phone.sees("decks/crown.png") && !phone.sees("goblin.png"));
  phone.tap("all_not_active.png");
  EXPECT_TRUE(phone.on_screen("evil_eye.png") && !phone.on_screen("swordsman.png"));
}

// The game's own art holds no card of deck 0, so a copy of it lends a swordsman of deck 1 to that deck.
class PicturesOfNoDeck : public AssetsWithout {
 public:
  PicturesOfNoDeck() : AssetsWithout({}, lent()) {}

 private:
  // Has to be static, because it runs for the base class's constructor, before this object exists.
  // It maps the path in folder 0 to the contents of the same file in folder 1, such as
  // images/game/editor/cards/0/swordsman.png to those of cards/1/swordsman.png.
  static std::map<std::string, std::string> lent() {
    const engine::Folder game(engine::desktop::resource_folder());
    std::map<std::string, std::string> pictures;
    const std::pair<std::string, std::string> swordsman[] = {
        {"images/game/editor/cards/", "/swordsman.png"}, {"images/game/editor/levels_images/", "/1/1.png"}};
    for (const auto& [folder, file] : swordsman)
      pictures[folder + "0" + file] = game.read(folder + "1" + file).value();
    return pictures;
  }
};

TEST(ShopWithACardOfNoDeck, ShowsItBeforeTheBustersButNotOverTheDecks) {
  const PicturesOfNoDeck pictures;
  World world;
  Shopper phone(world, {}, {}, pictures.root());
  phone.log_in();
  // Changes the phone's own copy of the shop's list, and does so before the shop is opened.
  phone.user().shop.cards_array.cards.at(0).deck_id = 0;
  phone.open_shop();
  phone.tap("buster_not_active.png");
  // Comparing the left edges shows the order in the row: the card of no deck comes before the
  // first buster.
  EXPECT_LT(phone.find("swordsman.png")->screen_bounds().left(),
            phone.find("editor/buster/1.png")->screen_bounds().left());
  phone.screenshot("shop_busters_with_a_card_of_none");
  phone.tap("decks_not_active.png");
  EXPECT_FALSE(phone.sees("swordsman.png"));
  phone.tap("decks/wilds.png");
  EXPECT_TRUE(phone.on_screen("goblin.png") && !phone.sees("swordsman.png"));
}

TEST_F(Shopping, TooLittleSilverLeadsToTheExchangeAndTooLittleGoldToThePacks) {
  enter([](server::Account& account) {
    account.silver = 10;
    account.gold = 2;
  });
  phone.tap("swordsman.png");
  phone.buy();
  ASSERT_TRUE(phone.asked("popup", "you_have_some_gold"));
  phone.answer(Answer::yes);
  // The first two exchanges use up the 2 gold and give 10 + 2 * 50 = 110 silver. The third finds
  // no gold left and brings up the offer to refill.
  for (int time = 0; time < 3; ++time) phone.tap("shop/silver.png");
  phone.wait_for(phone.text("popup", "refill_account"));
  EXPECT_TRUE(phone.user().header.silver == 110 && phone.user().header.gold == 0);

  phone.answer(Answer::yes);
  EXPECT_FALSE(phone.sees("buy.png"));
  phone.tap("$4.99");
  EXPECT_TRUE(phone.sees("Buy 130 gold coins for 4.99$"));
  // Choosing a second pack replaces the first: the balance goes from 0 to 700, the gold of the
  // pack chosen last.
  phone.tap("$24.99");
  phone.tap("buy.png");
  phone.answer();
  EXPECT_EQ(phone.user().header.gold, 700);

  // The back key closes one layer at a time, first the gold packs and then the shop.
  phone.press_back();
  EXPECT_TRUE(!phone.sees("$4.99") && phone.in_shop());
  phone.press_back();
  EXPECT_FALSE(phone.in_shop());
}

TEST(ShopWithoutItsTabs, ShowsTheirWordsAndEachTabStillSwitches) {
  std::vector<std::string> lost;
  for (const char* tab : {"cards_tab", "magic_tab", "money_tab", "all", "buster", "decks"}) {
    // Both states of each tab are taken away, twelve pictures in all, so no tab can fall back on
    // its other picture.
    for (const char* state : {"active", "not_active"})
      lost.push_back(fmt::format("images/game/shop/en/{}_{}.png", tab, state));
  }
  const AssetsWithout resources(lost);
  World world;
  Shopper phone(world, {}, {}, resources.root());
  phone.log_in();
  // open_shop() cannot be used here, as it waits for the picture of the active cards tab, which is
  // among the lost ones.
  phone.tap("main/shop.png");
  world.run(5000);
  ASSERT_TRUE(phone.in_shop());
  EXPECT_THAT(phone.take_errors(), testing::Each("TabRow"));

  // The rows must stay in this order. What should be gone in each row is what the row before it
  // showed, and the first row starts from the cards tab, which is open when the shop opens.
  const struct {
    const char* section;
    const char* key;
    const char* shown;
    const char* gone;
  } tabs[] = {{"tutorial", "busters_tab", "editor/buster/2.png", "swordsman.png"},
              {"tutorial", "deck_tab", "decks/crown.png", "editor/buster/2.png"},
              {"shop", "all", "swordsman.png", "decks/crown.png"},
              {"tutorial", "magic_tab", "frost.png", "swordsman.png"},
              {"shop", "money_tab", "shop/money.png", "frost.png"},
              {"tutorial", "this_card_tab", "swordsman.png", "shop/money.png"}};
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.key);
    phone.tap(phone.text(tab.section, tab.key));
    EXPECT_TRUE(phone.on_screen(tab.shown));
    EXPECT_FALSE(phone.on_screen(tab.gone));
  }

  phone.tap("main/close.png");
  EXPECT_FALSE(phone.in_shop());
}

TEST(GoldPacksWithoutTheirPanel, CanStillBeClosed) {
  const AssetsWithout resources({"images/menu/popup/bg_pop_up.png"});
  World world;
  Shopper phone(world, {}, {}, resources.root());
  phone.log_in();
  // The packs are opened twice, so that both the back key and the close button are tried on a
  // popup whose panel failed to load.
  for (const bool by_back_key : {true, false}) {
    phone.tap("header/gold.png");
    EXPECT_THAT(phone.take_errors(), testing::ElementsAre("show_refil_popup"));
    if (by_back_key) phone.press_back();
    else phone.tap("main/close.png");
    EXPECT_FALSE(phone.sees("main/close.png")) << by_back_key;
  }
  // With the packs closed, the next back key reaches the game's own question about leaving, so
  // nothing invisible is left to catch it.
  phone.press_back();
  EXPECT_TRUE(phone.sees("Exit Game"));
}

// The refusal is fed straight to the phone while the shop is closed. With 5 gold the player is
// first asked about exchanging it: yes opens no shop, and no leads to the offer to refill. With 0
// gold that offer comes at once.
TEST_F(Shopping, ARefusalWithoutTheShopStillOffersGoldButOpensNoTab) {
  phone.log_in();
  phone.feed(reply::NoMoney{.gold = 5});
  phone.answer(Answer::yes);
  EXPECT_FALSE(phone.in_shop());
  phone.feed(reply::NoMoney{.gold = 5});
  phone.answer(Answer::no);
  EXPECT_TRUE(phone.asked("popup", "refill_account"));
  phone.answer(Answer::no);
  phone.feed(reply::NoMoney{.gold = 0});
  EXPECT_TRUE(phone.asked("popup", "refill_account"));
}

TEST_F(Shopping, TheBarsSilverOpensTheMoneyTabAlsoAfterAReset) {
  enter();
  phone.tap("header/silver.png");
  EXPECT_TRUE(phone.sees("ex_service_text.png"));

  // The reset closes the shop, so the second tap on the bar has to open it again and not just
  // switch its tab.
  phone.stay_away_until_reset();
  phone.log_in_as_newcomer();
  EXPECT_FALSE(phone.in_shop());
  phone.tap("header/silver.png");
  phone.wait_for("ex_service_text.png");
}

class ShopScreens : public testing::TestWithParam<Display> {};
INSTANTIATE_TEST_SUITE_P(, ShopScreens, testing::ValuesIn(every_display()),
                         testing::PrintToStringParamName());

TEST_P(ShopScreens, Open) {
  World world;
  Shopper phone(world, GetParam());
  phone.log_in([](server::Account& account) { account.level = 3; });
  phone.open_shop();
  phone.screenshot("shop_cards");
  EXPECT_EQ(phone.on_screen("totem.png"), phone.display.width > 1024) << "the twelfth card needs rows of six";
  const Rect screen = phone.runtime().stage.area();
  // Looks at everything that is showing and keeps only card pictures whose centre is on the
  // screen. The cast gives null for whatever is not an image, and cards of other pages are passed
  // over because they may lie beyond the arrow.
  for (const auto& shown : phone.showing()) {
    const auto* card = dynamic_cast<const Image*>(shown.get());
    const Rect drawn = shown->screen_bounds();
    if (!card || card->path().find("/editor/cards/") == std::string::npos || !screen.contains(drawn.centre()))
      continue;
    EXPECT_LE(drawn.right(), phone.find("editor/str.png")->screen_bounds().left()) << "clear of the arrow";
  }

  // The money tab has to come last, because the tap that follows needs its picture of gold.
  for (const std::string tab : {"buster", "decks", "magic_tab", "money_tab"}) {
    phone.tap(tab + "_not_active.png");
    phone.screenshot("shop_" + tab);
  }
  phone.tap("shop/money.png");
  phone.answer(Answer::yes);
  phone.tap("$9.99");
  phone.screenshot("shop_gold_packs");

  // The tile is the parent of the price label. The number of coins must be centred at 0.3 of the
  // tile's height, so 60 below the top of a tile 200 high, give or take half a unit.
  const Rect tile = phone.find("$9.99")->parent()->screen_bounds();
  const Rect count = phone.find("265")->screen_bounds();
  const Rect coin = phone.find_all("header/gold.png").front()->screen_bounds();
  EXPECT_NEAR(count.centre().y, tile.top() + 0.3 * tile.height, 0.5);
  EXPECT_NEAR(phone.find("$9.99")->screen_bounds().top(), coin.bottom(), 0.5)
      << "the price is under the coin";
}

// Compares the top edges of the two active tabs, which are both showing as soon as the shop opens.
TEST_P(ShopScreens, TheSubTabsTopIsLevelWithTheTabs) {
  World world;
  Shopper phone(world, GetParam());
  phone.log_in();
  phone.open_shop();
  EXPECT_NEAR(phone.find("all_active.png")->screen_bounds().top(),
              phone.find("cards_tab_active.png")->screen_bounds().top(), 0.5);
}

}  // namespace
}  // namespace quorin::test
