// The editor's tour, as a player takes it.
#pragma once

#include "screens/collection/collector.h"
#include "screens/tour_arrows.h"

namespace quorin::test {

class EditorTour : public Collector {
 protected:
  explicit EditorTour(Display display = {}, const std::string& resources = {})
      : Collector(std::move(display), resources) {}

  // As the shop's tour leaves things, when `bought` is the first card.
  void begin(const std::vector<int>& bought = {1}) {
    // The login comes first because it fills the user record that the flag is then set in, and
    // both marks are in place before the editor is shown.
    log_in(bought);
    phone.user().tutorial_shop_flag = 1;
    phone.session().collection.get_begin_editor_tutorial = true;
    phone.session().collection.show_editor();
  }

  void look() {
    // Time passes before each picture or action, so a step acts on what the last one led to.
    world.run(100);
    // Adding 100 and dropping the first digit pads the number to two places: the first look gives
    // 101, hence "01". This holds up to 99 looks.
    if (filming) phone.screenshot("editor_tour_" + std::to_string(100 + ++steps_seen).substr(1));
  }
  // The step keeps the bare pointer, so `text` must outlive it, as a literal does.
  Action reading(const char* text) {
    return [this, text] {
      EXPECT_TRUE(phone.sees(phone.text("tutorial", text))) << text;
      answer();
    };
  }
  Action choosing(const char* tab) {
    return [this, tab] { choose_tab(tab); };
  }
  void play(const std::vector<Action>& steps) {
    for (const Action& step : steps) {
      look(), step();
      // The count rises after each step, so numbers start at 0 and run on through later calls.
      // Actions taken outside `play` are not counted.
      const auto expected = swings.find(steps_taken++);
      if (expected == swings.end()) continue;
      SCOPED_TRACE(expected->first);
      // One arrow length is a tenth of the screen's width: on a display 1024 wide, 0.5 stands for
      // 51.2.
      const double length = 0.1 * phone.display.width;
      std::vector<std::pair<ui::TourArrow::Pointing, double>> travels;
      for (const auto& [pointing, lengths] : expected->second)
        travels.emplace_back(pointing, lengths * length);
      expect_swings(watch_arrows(phone), travels);
    }
  }

  // The steps hold `this`, and tests may play a part of a list by its positions.
  const std::vector<Action> tabs_and_card{
      reading("there_are_you_can_create_your_deck_and_magic"),
      reading("here_your_can_add_remove_card_from_deck"),
      reading("this_tab_width_your_card_that_in_deck"),
      reading("this_tab_cards_decks"),
      reading("choose_magic_cards_for_battle"),
      choosing("magic_tab"),
      reading("in_magic_your_magic_text"),
      reading("in_magic_your_deck_text"),
      choosing("cards_tab"),
      reading("card_you_bought_in_store"),
      [this] { tap_info(0); },
      reading("see_info_card"),
      [this] { phone.press_back(); },
  };
  const std::vector<Action> placing{
      reading("tap_on_button_plus"), [this] { tap_plus(0); }, reading("tap_on_both_cards"),
      [this] { tap_card(1); },       [this] { tap_card(1); },
  };
  const std::vector<Action> upgrading{
      reading("new_card_text"),        [this] { phone.tap("upgrade_button_new_ready.png"); },
      [this] { answer(Answer::yes); }, reading("you_got_new_card_width_high_level"),
      choosing("all_cards"),
  };
  const std::vector<Action> editing{
      reading("editing_deck_text"),
      [this] { tap_card(1); },
      reading("when_you_exit_editor_will_save_changes"),
      reading("congratulations_you_completed_tutorial"),
  };

  bool filming = false;
  int steps_seen = 0;
  // The arrows that show after the step of that number, counted over every `play` since the beginning, and
  // how far each travels, in arrow lengths.
  std::map<int, std::vector<std::pair<ui::TourArrow::Pointing, double>>> swings;
  int steps_taken = 0;
};

}  // namespace quorin::test
