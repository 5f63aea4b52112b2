/*
 * Walks through the shop's tour with the shared list of steps and checks what shows before each
 * one, such as arrows, the lit circle and popups. A normal run goes through begin_tour, then the
 * steps up to the purchase, then the hand-over to the editor's tour. The other tests break that
 * run by leaving, by a refusal, by a missing picture, by a locked card or by a reset, and check
 * that the player can still get on or get out.
 */
#include "screens/shop/tour_steps.h"
#include "screens/tour_arrows.h"
#include "server/realm.h"
#include "ui/tour_overlay.h"

namespace quorin::test {
namespace {

using namespace shop_tour;
using testing::DoubleNear;
using testing::Pointwise;

// Confirms the last popup and gives the shop time to close. The shop's tour flag must then be down
// and the editor's up, so that one tour takes over from the other.
void expect_hand_over(Shopper& phone) {
  popup("do_you_want_start").act(phone);
  phone.world.run(300);
  EXPECT_FALSE(phone.in_shop() || phone.session().shop.get_begin_shop_tutorial);
  EXPECT_TRUE(phone.session().collection.get_begin_editor_tutorial);
}

// The display of 1024 by 768 is the narrow case, in which the arrow beside the zoomed card has to
// change sides.
class ShopTourOn : public testing::TestWithParam<Display> {};
INSTANTIATE_TEST_SUITE_P(, ShopTourOn, testing::Values(Display{}, Display{1024, 768, "ru"}),
                         testing::PrintToStringParamName());

TEST_P(ShopTourOn, EndsWithAPurchaseAndLeadsIntoTheEditor) {
  World world;
  Shopper phone(world, GetParam());
  using enum ui::TourArrow::Pointing;
  const double W = phone.display.width;
  const double length = 0.1 * W;
  // The arrows that show before each step, and how far they travel.
  const std::map<std::string, std::function<std::vector<std::pair<ui::TourArrow::Pointing, double>>()>>
      swings{
          {"swipe",
           [&] {
             return std::vector{std::pair{left, W}};
           }},
          {"first_card",
           [&] {
             return std::vector{std::pair{left, phone.find("swordsman.png")->screen_bounds().width / 2}};
           }},
          // Where the screen is narrow there is no room left of the card, and it points from the other side.
          {"this_level_of_card",
           [&] {
             // On a screen 1024 wide the arrow points left and travels half of 0.1 * 1024, which
             // is 51.2.
             return std::vector{std::pair{W > 1024 ? right : left, length / 2}};
           }},
          {"this_is_card_stats",
           [&] {
             return std::vector{std::pair{left, length / 2}};
           }},
          {"buy",
           [&] {
             return std::vector{std::pair{left, -length / 2}};
           }},
      };
  phone.log_in_as_newcomer();
  begin_tour(phone);
  // The letter goes up with each step, also those without arrows, so the screenshots sort in the
  // order of the tour from a to m.
  for (char order = 'a'; const Step& step : steps_to_the_purchase) {
    if (const auto expected = swings.find(step.name); expected != swings.end()) {
      SCOPED_TRACE(step.name);
      // The arrows are watched before the step is taken, because taking it moves the tour on.
      expect_swings(watch_arrows(phone), expected->second());
    }
    if (step.name == "swipe") world.run(400);
    phone.screenshot(std::string("shop_tour_") + order++);
    step.act(phone);
  }
  popup("you_have_comleted_tutorial").act(phone);
  // The collection must hold the card just bought, and hold it once.
  EXPECT_EQ(phone.user().editor.cards_array.cards.at(0).card_repeat, 1);
  expect_hand_over(phone);
}

// A circle half as wide again as the cards tab, or along the sub-tabs as the busters sub-tab, which moves
// along the row of the tabs.
TEST_P(ShopTourOn, LightsEachTabWithACircleAsWideAsItsStepSays) {
  World world;
  Shopper phone(world, GetParam());
  // The place and the size come from two different tabs. The height is always that of the cards
  // tab, so the circle moves only sideways; a tab 100 wide gives a circle 150 across.
  const auto circle = [&](std::string_view on, std::string_view as_wide_as) -> std::optional<Rect> {
    const double diameter = 1.5 * phone.find(as_wide_as)->screen_bounds().width;
    const Point centre{phone.find(on)->screen_bounds().centre().x,
                       phone.find("cards_tab_active.png")->screen_bounds().centre().y};
    return Rect::around(centre, {diameter, diameter});
  };
  const double H = phone.display.height;
  const std::map<std::string, std::function<std::optional<Rect>()>> lit{
      {"here_you_can_buy_cards_and_magic",
       [&] {
         // The first circle lies in the middle of the screen and depends on the height alone:
         // 0.465 * 768 is about 357.
         return Rect::around(phone.runtime().stage.area().centre(), {0.465 * H, 0.465 * H});
       }},
      {"it_contains_cards_to_buy", [&] { return circle("cards_tab_active.png", "cards_tab_active.png"); }},
      {"in_the_store_text", [] { return std::nullopt; }},
      {"in_this_tab_you_can_buy", [&] { return circle("buster_not_active.png", "buster_not_active.png"); }},
      {"in_this_tab_you_can_see_card_deck",
       [&] { return circle("decks_not_active.png", "buster_not_active.png"); }},
      {"it_contains_all_magic_cards",
       [&] { return circle("magic_tab_not_active.png", "cards_tab_active.png"); }},
      {"here_you_can_buy_gold", [&] { return circle("money_tab_not_active.png", "cards_tab_active.png"); }},
      {"now_tap_on_first_card_on_first_page_see_card_info", [] { return std::nullopt; }},
  };
  phone.log_in_as_newcomer();
  begin_tour(phone);
  std::size_t checked = 0;
  for (const Step& step : steps_to_the_purchase) {
    if (const auto expected = lit.find(step.name); expected != lit.end()) {
      SCOPED_TRACE(step.name);
      EXPECT_THAT(edges(phone.find_kind<ui::TourOverlay>().spotlight()),
                  Pointwise(DoubleNear(1e-6), edges(expected->second())));
      ++checked;
    }
    step.act(phone);
  }
  // A name in the map that matches no step would be passed over in silence, so the number of
  // checks is compared with the size of the map.
  EXPECT_EQ(checked, lit.size());
}

class ShopTour : public testing::Test {
 protected:
  World world;
  Shopper phone{world};
};

TEST_F(ShopTour, CanBeLeftWhereverItWaitsAndIsOfferedAgain) {
  phone.log_in_as_newcomer();
  // These are the three steps that wait for something other than a popup's OK. Each round leaves
  // the tour at one of them, and the next round's begin_tour() needs it to be offered again.
  for (const char* step : {"swipe", "first_card", "buy"}) {
    SCOPED_TRACE(step);
    begin_tour(phone);
    take_steps(phone, step);
    // The back key asks before it ends the tour. No stays in the shop, and yes has to take the
    // arrow and the zoomed card away too.
    phone.press_back();
    phone.answer(Answer::no);
    EXPECT_TRUE(phone.in_shop());
    phone.press_back();
    phone.answer(Answer::yes);
    EXPECT_FALSE(phone.in_shop() || phone.sees("tutorial/arrow.png") || phone.sees("buy.png"));
  }
  EXPECT_THAT(phone.sent<request::EditorTutorialEnd>(), IsEmpty());

  // The bar's silver is locked during the tour, so this shows that leaving has unlocked it.
  phone.tap("header/silver.png");
  phone.wait_for("ex_service_text.png");
}

TEST_F(ShopTour, TheFirstCardAnswersFromTheFrameAfterTheStepThatOffersIt) {
  phone.log_in_as_newcomer();
  begin_tour(phone);
  take_steps(phone, "now_tap_on_first_card_on_first_page_see_card_info");
  // The touch follows directly on the answer to the popup, too early for the card to react. The
  // ordinary tap after it opens the card.
  phone.answer_then_touch({phone.find("swordsman.png")->screen_bounds().centre()});
  EXPECT_FALSE(phone.sees(phone.text("tutorial", "this_level_of_card")));
  phone.tap("swordsman.png");
  EXPECT_TRUE(phone.sees(phone.text("tutorial", "this_level_of_card")));
}

// The questions of the refusal lie under the popup that ends the tour, and go with the shop.
TEST(ShopTourRefused, SkipsTheCongratulationAndLeavesNoQuestionUnderTheEditor) {
  for (const auto& [gold, question] : {std::pair{0, "refill_account"}, {5, "you_have_some_gold"}}) {
    SCOPED_TRACE(question);
    World world;
    Shopper phone(world);
    phone.log_in_as_newcomer();
    // The account is emptied on the server after the login, so the phone does not know of it and
    // sends a purchase that is refused. The gold left decides which question follows.
    world.change_account(phone.user().user_id, [gold](server::Account& account) {
      account.silver = 0;
      account.gold = gold;
    });
    begin_tour(phone);
    take_steps(phone);
    // The question can be read although another popup lies over it, and after the hand-over it
    // must be gone.
    EXPECT_TRUE(phone.reads(phone.text("popup", question)));
    expect_hand_over(phone);
    EXPECT_FALSE(phone.reads(phone.text("popup", question)));
  }
}

TEST(ShopTourBroken, LeavesTheWayOutInReachWhenAStepFails) {
  const AssetsWithout resources({"images/game/tutorial/circlemask.png"});
  World world;
  Shopper phone(world, {}, {}, resources.root());
  phone.log_in_as_newcomer();
  begin_tour(phone);
  // Without the mask the first step fails, but the shop is open all the same, and its close button
  // still asks and then leaves.
  EXPECT_THAT(phone.take_errors(), testing::ElementsAre("shop_tutorial_start"));
  phone.tap("main/close.png");
  phone.answer(Answer::yes);
  EXPECT_FALSE(phone.in_shop());
}

// The zoomed card of the tour has no close button, but only once its step stands.
TEST(ShopTourBroken, LeavesTheZoomedCardItsCloseButtonWhenItsStepFails) {
  const AssetsWithout resources({"images/game/editor/levels_images/1/1/1.png"});
  World world;
  Shopper phone(world, {}, {}, resources.root());
  phone.log_in_as_newcomer();
  begin_tour(phone);
  take_steps(phone, "first_card");
  // Drops the errors reported so far, so that the check below sees only those from tapping the
  // card.
  phone.take_errors();
  phone.tap("swordsman.png");
  EXPECT_THAT(phone.take_errors(), testing::Contains("shop_tutorial_tap_card"));
  // The first close takes away the zoomed card, and the second one asks about leaving the shop.
  phone.tap("main/close.png");
  EXPECT_FALSE(phone.sees("zoom_cards/1/swordsman.png"));
  phone.tap("main/close.png");
  phone.answer(Answer::yes);
  EXPECT_FALSE(phone.in_shop());
}

TEST_F(ShopTour, APurchaseIntoAFullCollectionIsRefusedAndTheTourGoesOn) {
  phone.log_in_as_newcomer();
  // Adds the same card until add_card() reports that no more fit, so the purchase in the tour
  // fails for lack of room and not of silver.
  server::Holdings& holdings = world.server.realm().holdings;
  while (holdings.add_card(phone.user().user_id, 1, 1)) continue;
  begin_tour(phone);
  take_steps(phone);
  EXPECT_TRUE(phone.asked("popup", "refill_account"));
  expect_hand_over(phone);
  EXPECT_THAT(phone.take_errors(), IsEmpty());
}

TEST_F(ShopTour, AFirstCardThatIsLockedIsNoDeadEnd) {
  phone.log_in_as_newcomer();
  // Locks the first card on the phone before the tour begins. The steps then stop short of the
  // purchase, and the tour must offer the hand-over without one.
  phone.user().shop.cards_array.cards.at(0).avail = 2;
  begin_tour(phone);
  take_steps(phone, "buy");
  expect_hand_over(phone);
}

TEST_F(ShopTour, DoesNotSurviveAReset) {
  phone.log_in_as_newcomer();
  begin_tour(phone);
  // The reset comes while the zoomed card waits to be bought. The bar's silver, locked during the
  // tour, must open the money tab after the new login.
  take_steps(phone, "buy");
  phone.stay_away_until_reset();
  phone.log_in_as_newcomer();
  phone.tap("header/silver.png");
  phone.wait_for("ex_service_text.png");
}

}  // namespace
}  // namespace quorin::test
