// The shop's tour, as a player takes it.
#pragma once

#include "screens/shop/shopper.h"

namespace quorin::test::shop_tour {

// Each step is named by what shows before it, and does what that asks for.
struct Step {
  // For a popup this is the key of its text. Tests look steps up by this name, both to stop before
  // one and to check what shows with it.
  std::string name;
  std::function<void(Phone&)> act;
};

// The text is captured by value, because the step outlives the argument it was made from.
inline Step popup(const std::string& text) {
  return {text, [text](Phone& phone) {
            EXPECT_TRUE(phone.sees(phone.text("tutorial", text))) << text;
            phone.answer();
          }};
}

inline const std::vector<Step> steps_to_the_purchase{
    popup("here_you_can_buy_cards_and_magic"),
    popup("it_contains_cards_to_buy"),
    {"swipe",
     [](Phone& phone) {
       // These taps must lead nowhere while the tour waits for the swipe, or the popups that
       // follow would not be found.
       for (const char* locked : {"magic_tab_not_active.png", "decks_not_active.png", "header/silver.png"})
         phone.tap(locked);
       swipe_to_next_page(phone);
     }},
    popup("in_the_store_text"),
    popup("in_this_tab_you_can_buy"),
    popup("in_this_tab_you_can_see_card_deck"),
    popup("it_contains_all_magic_cards"),
    popup("here_you_can_buy_gold"),
    popup("now_tap_on_first_card_on_first_page_see_card_info"),
    {"first_card",
     [](Phone& phone) {
       // The goblin is tapped first to show that only the swordsman takes the tour further.
       phone.tap("goblin.png");
       phone.tap("swordsman.png");
     }},
    popup("this_level_of_card"),
    popup("this_is_card_stats"),
    {"buy", buy_zoomed_card},
};

inline void begin_tour(Phone& phone) {
  phone.tap("main/shop.png");
  phone.answer(Answer::yes);
  phone.wait_for("cards_tab_active.png");
}

// Stops before the step named by until and leaves that step to the caller. Without a name the
// whole list is taken, purchase included.
inline void take_steps(Phone& phone, std::string_view until = "") {
  for (const Step& step : steps_to_the_purchase) {
    if (step.name == until) return;
    step.act(phone);
  }
}

}  // namespace quorin::test::shop_tour
