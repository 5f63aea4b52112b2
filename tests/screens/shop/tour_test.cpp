#include "screens/shop/shopper.h"

namespace quorin::test {
namespace {

// Each step is named by what shows before it, and does what that asks for.
struct Step {
  std::string name;
  std::function<void(Shopper&)> act;
};

Step popup(const std::string& text) {
  return {text, [text](Shopper& phone) {
            EXPECT_TRUE(phone.asked("tutorial", text)) << text;
            phone.answer();
          }};
}

const std::vector<Step> steps_to_the_purchase{
    popup("here_you_can_buy_cards_and_magic"),
    popup("it_contains_cards_to_buy"),
    {"swipe",
     [](Shopper& phone) {
       for (const char* locked : {"magic_tab_not_active.png", "decks_not_active.png", "header/silver.png"})
         phone.tap(locked);
       phone.swipe();
     }},
    popup("in_the_store_text"),
    popup("in_this_tab_you_can_buy"),
    popup("in_this_tab_you_can_see_card_deck"),
    popup("it_contains_all_magic_cards"),
    popup("here_you_can_buy_gold"),
    popup("now_tap_on_first_card_on_first_page_see_card_info"),
    {"first_card",
     [](Shopper& phone) {
       phone.tap("goblin.png");
       phone.tap("swordsman.png");
     }},
    popup("this_level_of_card"),
    popup("this_is_card_stats"),
    {"buy", [](Shopper& phone) { phone.buy(); }},
};

void begin_tour(Shopper& phone) {
  phone.tap("main/shop.png");
  phone.answer(Answer::yes);
  phone.wait_for("cards_tab_active.png");
}

void take_steps(Shopper& phone, std::string_view until = "") {
  for (const Step& step : steps_to_the_purchase) {
    if (step.name == until) return;
    step.act(phone);
  }
}

void expect_hand_over(Shopper& phone) {
  popup("do_you_want_start").act(phone);
  phone.world.run(300);
  EXPECT_FALSE(phone.in_shop() || phone.session().shop.get_begin_shop_tutorial);
  EXPECT_TRUE(phone.session().collection.get_begin_editor_tutorial);
}

class ShopTourOn : public testing::TestWithParam<Display> {};
INSTANTIATE_TEST_SUITE_P(, ShopTourOn, testing::Values(Display{}, Display{1024, 768, "ru"}),
                         testing::PrintToStringParamName());

TEST_P(ShopTourOn, EndsWithAPurchaseAndLeadsIntoTheEditor) {
  World world;
  Shopper phone(world, GetParam());
  phone.log_in_as_newcomer();
  begin_tour(phone);
  for (char order = 'a'; const Step& step : steps_to_the_purchase) {
    if (step.name == "swipe") world.run(400);
    phone.screenshot(std::string("shop_tour_") + order++);
    step.act(phone);
  }
  popup("you_have_comleted_tutorial").act(phone);
  EXPECT_EQ(phone.user().editor.cards_array.cards.at(0).card_repeat, 1);
  expect_hand_over(phone);
}

class ShopTour : public testing::Test {
 protected:
  World world;
  Shopper phone{world};
};

TEST_F(ShopTour, CanBeLeftWhereverItWaitsAndIsOfferedAgain) {
  phone.log_in_as_newcomer();
  for (const char* step : {"swipe", "first_card", "buy"}) {
    SCOPED_TRACE(step);
    begin_tour(phone);
    take_steps(phone, step);
    phone.press_back();
    phone.answer(Answer::no);
    EXPECT_TRUE(phone.in_shop());
    phone.press_back();
    phone.answer(Answer::yes);
    EXPECT_FALSE(phone.in_shop() || phone.sees("tutorial/arrow.png") || phone.sees("buy.png"));
  }
  EXPECT_THAT(phone.sent<request::EditorTutorialEnd>(), IsEmpty());

  phone.tap("header/silver.png");
  phone.wait_for("ex_service_text.png");
}

TEST_F(ShopTour, ARefusedPurchaseSkipsTheCongratulation) {
  phone.log_in_as_newcomer();
  world.change_account(phone.user().user_id, [](server::Account& account) { account.silver = 0; });
  begin_tour(phone);
  take_steps(phone);
  expect_hand_over(phone);
}

TEST_F(ShopTour, AFirstCardThatIsLockedIsNoDeadEnd) {
  phone.log_in_as_newcomer();
  phone.user().shop.cards_array.cards.at(0).avail = 2;
  begin_tour(phone);
  take_steps(phone, "buy");
  expect_hand_over(phone);
}

TEST_F(ShopTour, DoesNotSurviveAReset) {
  phone.log_in_as_newcomer();
  begin_tour(phone);
  take_steps(phone, "buy");
  phone.stay_away_until_reset();
  phone.log_in_as_newcomer();
  phone.tap("header/silver.png");
  phone.wait_for("ex_service_text.png");
}

}  // namespace
}  // namespace quorin::test
