#include "screens/collection/collector.h"

namespace quorin::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class EditorTour : public Collector {
 protected:
  explicit EditorTour(Display display = {}) : Collector(std::move(display)) {}

  // As the shop's tour leaves things, when `bought` is the first card.
  void begin(const std::vector<int>& bought = {1}) {
    log_in(bought);
    phone.user().tutorial_shop_flag = 1;
    phone.session().collection.get_begin_editor_tutorial = true;
    phone.session().collection.show_editor();
  }

  void look() {
    world.run(100);
    if (filming) phone.screenshot("editor_tour_" + std::to_string(100 + ++steps_seen).substr(1));
  }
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
    for (const Action& step : steps) look(), step();
  }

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
};

class WholeEditorTour : public EditorTour, public testing::WithParamInterface<Display> {
 protected:
  WholeEditorTour() : EditorTour(GetParam()) { filming = true; }
};
INSTANTIATE_TEST_SUITE_P(, WholeEditorTour, testing::Values(Display{}, Display{1024, 768, "ru"}),
                         testing::PrintToStringParamName());

TEST_P(WholeEditorTour, EndsWithAnUpgradeAChangedDeckAndAWorkingEditor) {
  begin();
  for (const auto* part : {&tabs_and_card, &placing, &upgrading, &editing}) play(*part);
  look();
  EXPECT_EQ(cards()[0].level, 2);
  EXPECT_EQ(phone.user().tutorial_shop_flag, 0);
  EXPECT_THAT(phone.sent<request::EditorTutorialEnd>(), SizeIs(1));

  choose_tab("my_deck");
  EXPECT_THAT(faces(), SizeIs(7));
  EXPECT_TRUE(phone.sees("tutorial/arrow.png"));
  close_editor();
  EXPECT_FALSE(phone.sees("tutorial/arrow.png"));
  answer(Answer::yes);
  EXPECT_EQ(on_server().cards_array.count_in_deck, 7);
}

TEST_F(EditorTour, OnlyTheControlItPointsAtAnswers) {
  begin();
  play({tabs_and_card.begin(), tabs_and_card.begin() + 5});
  choose_tab("my_deck");
  tap_card(2);
  tap_plus(0);
  tap_info(0);
  EXPECT_EQ(editor().cards->field(), collection::CardsTab::all_cards);
  EXPECT_FALSE(editor().state.editor_zoom_in_card);

  play({tabs_and_card.begin() + 5, tabs_and_card.begin() + 8});
  tap_card(0);
  tap_card(2);
  EXPECT_EQ(phone.user().editor, phone.user().temp_editor);

  play({tabs_and_card.begin() + 8, tabs_and_card.end() - 1});
  EXPECT_FALSE(phone.sees("sell.png"));
}

TEST_F(EditorTour, AnUpgradeThatCannotBeMadeIsLeftOut) {
  begin();
  phone.user().header.level = 0;
  play(tabs_and_card);
  play(placing);
  answer();
  choose_tab("all_cards");
  play(editing);
  EXPECT_THAT(phone.sent<request::UpgradeCard>(), IsEmpty());
  EXPECT_THAT(phone.sent<request::EditorTutorialEnd>(), SizeIs(1));
}

TEST_F(EditorTour, ACardWithoutATwinLeadsStraightToTheDeck) {
  begin({});
  play(tabs_and_card);
  play(editing);
  EXPECT_THAT(phone.sent<request::EditorTutorialEnd>(), SizeIs(1));
}

TEST_F(EditorTour, LeavingItRemovesEverythingAndTellsNobody) {
  begin();
  play(tabs_and_card);
  play({placing.begin(), placing.begin() + 3});
  phone.press_back();
  answer(Answer::no);
  EXPECT_THAT(phone.find_all("tutorial/arrow.png"), SizeIs(2));

  close_editor();
  answer(Answer::yes);
  EXPECT_FALSE(editor_open());
  EXPECT_FALSE(phone.sees("tutorial/arrow.png"));
  EXPECT_FALSE(phone.session().collection.get_begin_editor_tutorial);
  EXPECT_EQ(phone.user().tutorial_shop_flag, 1);
  EXPECT_THAT(phone.sent<request::EditorTutorialEnd>(), IsEmpty());
}

}  // namespace
}  // namespace quorin::test
