/*
 * Plays the editor's tour on a driven phone and checks the arrows, the spotlight, which controls
 * answer, and what the server is told in the end. Each test starts with `begin`, which logs in and
 * opens the editor, and then plays the step lists of the fixture whole or in slices. Since a slice
 * stops the tour at a known step, a test can touch other controls there and see that nothing
 * changes. The remaining tests leave the tour early, skip its upgrade, or take away a picture that
 * it needs.
 */
#include "host/headless_host.h"
#include "screens/collection/magic_tab.h"
#include "screens/collection/tour_steps.h"
#include "screens/shop/shopper.h"
#include "ui/tour_overlay.h"

namespace quorin::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

class WholeEditorTour : public EditorTour, public testing::WithParamInterface<Display> {
 protected:
  // Set once the base is built, so that `look` takes a picture before every step, on both
  // displays.
  WholeEditorTour() : EditorTour(GetParam()) { filming = true; }
};
INSTANTIATE_TEST_SUITE_P(, WholeEditorTour, testing::Values(Display{}, Display{1024, 768, "ru"}),
                         testing::PrintToStringParamName());

TEST_P(WholeEditorTour, EndsWithAnUpgradeAChangedDeckAndAWorkingEditor) {
  using enum ui::TourArrow::Pointing;
  // The keys run through all four lists in the order they are played. `tabs_and_card` has 13
  // steps, numbered 0 to 12, so 13 is the first of `placing`, 18 the first of `upgrading` and 23
  // the first of `editing`.
  swings = {
      {4, {{up, 0.5}}},    // At the magic tab.
      {7, {{up, 0.5}}},    // At the cards tab.
      {8, {{left, 0.5}}},  // At the card's info button.
      {10, {{up, 0.5}}},  // At the zoomed card's cross, from below where the screen leaves no room beside it.
      {13, {{left, 0.5}}},                 // At the "+".
      {15, {{down, -0.5}, {down, -0.5}}},  // At both copies.
      {16, {{down, -0.5}}},
      {18, {{up, -2}}},      // At the upgrade button.
      {21, {{up, -1}}},      // At the all-cards sub-tab.
      {23, {{down, -0.5}}},  // At the second card.
      {26, {{up, 0.5}}},     // At the editor's cross.
  };
  begin();
  for (const auto* part : {&tabs_and_card, &placing, &upgrading, &editing}) play(*part);
  // `play` looks before each step and not after the last, so the final state needs a look of its
  // own.
  look();
  EXPECT_EQ(cards()[0].level, 2);
  EXPECT_EQ(phone.user().tutorial_shop_flag, 0);
  EXPECT_THAT(phone.sent<request::EditorTutorialEnd>(), SizeIs(1));

  choose_tab("my_deck");
  EXPECT_THAT(faces(), SizeIs(7));
  // The last arrow, at the editor's cross, stays while the player changes tabs and goes when the
  // editor is closed.
  EXPECT_TRUE(phone.sees("tutorial/arrow.png"));
  close_editor();
  EXPECT_FALSE(phone.sees("tutorial/arrow.png"));
  // The changed deck is compared with the server's after this yes to the question that closing
  // brings up.
  answer(Answer::yes);
  EXPECT_EQ(on_server().cards_array.count_in_deck, 7);
}

// Twice the size of a tab, or a band across the screen round a row of magic.
TEST_P(WholeEditorTour, LightsEachControlAsItsStepSays) {
  // The result shares the picture's centre: a tab of 100 by 40 gives a rectangle of 200 by 80.
  const auto around = [&](std::string_view picture) -> std::optional<Rect> {
    const Rect tab = phone.find(picture)->screen_bounds();
    return Rect::around(tab.centre(), {2 * tab.width, 2 * tab.height});
  };
  const auto band = [&](const Node& row, double heights) -> std::optional<Rect> {
    const Rect picture = row.screen_bounds();
    const double W = phone.display.width;
    return Rect::around({W / 2, picture.centre().y}, {W, heights * picture.height});
  };
  // Entry n belongs to step n of `tabs_and_card`, and `nullopt` marks a step without a spotlight.
  // The entries are functions because the pictures they look for, such as a tab's inactive one,
  // need to be on screen just when their step comes.
  const std::vector<std::function<std::optional<Rect>()>> lit{
      [] { return std::nullopt; },
      [&] { return around("all_cards_active.png"); },
      [&] { return around("my_deck_not_active.png"); },
      [&] { return around("decks_not_active.png"); },
      [&] { return around("magic_tab_not_active.png"); },
      [] { return std::nullopt; },
      [&] { return band(*editor().magic->editor_magic().at(0)->image, 2); },
      [&] { return band(editor().magic->place(1), 1); },
      [] { return std::nullopt; },
  };
  begin();
  for (std::size_t step = 0; step < lit.size(); ++step) {
    SCOPED_TRACE(step);
    world.run(100);
    // The spotlight is measured before the step is carried out, since carrying it out moves the
    // tour on to the next one.
    EXPECT_THAT(edges(phone.find_kind<ui::TourOverlay>().spotlight()),
                Pointwise(DoubleNear(1e-6), edges(lit[step]())));
    tabs_and_card[step]();
  }
}

TEST_F(EditorTour, OnlyTheControlItPointsAtAnswers) {
  begin();
  // Steps 0 to 4 are the opening texts, so the tour now waits for the magic tab, and the four
  // touches below must do nothing.
  play({tabs_and_card.begin(), tabs_and_card.begin() + 5});
  choose_tab("my_deck");
  tap_card(2);
  tap_plus(0);
  tap_info(0);
  EXPECT_EQ(editor().cards->field(), collection::CardsTab::all_cards);
  EXPECT_FALSE(editor().state.editor_zoom_in_card);

  play({tabs_and_card.begin() + 5, tabs_and_card.begin() + 8});
  // Now the cards tab is awaited. A tap on magic must not change the deck, so the working copy
  // still equals the saved one.
  tap_card(0);
  tap_card(2);
  EXPECT_EQ(phone.user().editor, phone.user().temp_editor);

  // The info button answers from the frame after the step that offers it.
  play({tabs_and_card.begin() + 8, tabs_and_card.begin() + 9});
  // This answers the text of step 9 and touches the button at once, which is why the next slice
  // starts at step 10.
  phone.answer_then_touch({faces().at(0)->info_btn->screen_bounds().centre()});
  EXPECT_FALSE(editor().state.editor_zoom_in_card);

  // Leaving out the last step, the press of the back key, keeps the card's back open, so that the
  // missing sale button can be checked.
  play({tabs_and_card.begin() + 10, tabs_and_card.end() - 1});
  EXPECT_FALSE(phone.sees("sell.png"));
}

TEST_F(EditorTour, AnUpgradeThatCannotBeMadeIsLeftOut) {
  begin();
  // A player of level 0 cannot use the upgraded card, which puts the tour on the path without an
  // upgrade.
  phone.user().header.level = 0;
  play(tabs_and_card);
  play(placing);
  // This answer and the change of tab stand in for the whole of `upgrading`, after which `editing`
  // follows as usual.
  answer();
  choose_tab("all_cards");
  play(editing);
  EXPECT_THAT(phone.sent<request::UpgradeCard>(), IsEmpty());
  EXPECT_THAT(phone.sent<request::EditorTutorialEnd>(), SizeIs(1));
}

TEST_F(EditorTour, ACardWithoutATwinLeadsStraightToTheDeck) {
  // With no card bought there is no pair to combine, so `placing` and `upgrading` are left out and
  // the end is still reported once.
  begin({});
  play(tabs_and_card);
  play(editing);
  EXPECT_THAT(phone.sent<request::EditorTutorialEnd>(), SizeIs(1));
}

TEST_F(EditorTour, ArrowsSwingTowardsWhatTheyPointAtAndLeaveACopyOnceItIsPlaced) {
  begin();
  play(tabs_and_card);
  play({placing.begin(), placing.begin() + 1});
  world.run(100);
  // The node is held on to, so both positions are those of the same arrow.
  const auto plus_arrow = phone.find("tutorial/arrow.png");
  const double x = plus_arrow->x();
  world.run(500);
  EXPECT_LT(plus_arrow->x(), x) << "it points left at the plus, and swings left";

  // These two steps open the page with the copies and answer its text, after which each of the two
  // copies has an arrow.
  play({placing.begin() + 1, placing.begin() + 3});
  EXPECT_THAT(phone.find_all("tutorial/arrow.png"), SizeIs(2));
  tap_card(1);
  EXPECT_THAT(phone.find_all("tutorial/arrow.png"), SizeIs(1));
  tap_card(0);
  tap_card(0);
  EXPECT_THAT(phone.find_all("tutorial/arrow.png"), IsEmpty()) << "a copy taken out again gets no arrow back";
}

const AssetsWithout& without_spotlight() {
  // Built on the first call and kept until the program ends, so the folder outlasts every phone
  // that reads from it.
  static const AssetsWithout assets({"images/game/tutorial/circlemask.png"});
  return assets;
}

class EditorTourBroken : public EditorTour {
 protected:
  // The folder comes from a function because the base class is built before any member of this
  // class would exist.
  EditorTourBroken() : EditorTour({}, without_spotlight().root()) {}
};

// The darkness of its first step covers all but the close button, which then asks to leave the tour.
TEST_F(EditorTourBroken, LeavesTheWayOutInReachWhenAStepFails) {
  begin();
  answer();
  // The error carries the name of the step that failed, the one the first answer leads to.
  EXPECT_THAT(phone.take_errors(), ElementsAre("editor_tutorial_all_cards"));
  close_editor();
  answer(Answer::yes);
  EXPECT_FALSE(editor_open());
  // The flag keeps its value, so a tour that was broken off does not count as finished.
  EXPECT_EQ(phone.user().tutorial_shop_flag, 1);
}

// The top bar's silver opens the shop over the editor, and a bonus sends the whole collection: either draws
// the cards anew.
TEST_F(EditorTour, KeepsItsLocksWhenTheCardsAreDrawnAnew) {
  begin();
  play({tabs_and_card.begin(), tabs_and_card.begin() + 5});
  // Both numbers are taken before the purchase: the collection must grow by one while the deck
  // keeps its size.
  const std::size_t owned = cards().size();
  const int in_deck = deck_size();
  phone.tap("header/silver.png");
  phone.wait_for("money_tab_active.png");
  phone.screenshot("editor_tour_under_the_shop");
  phone.tap("cards_tab_not_active.png");
  phone.tap("swordsman.png");
  buy_zoomed_card(phone);
  phone.press_back();
  // Were the shop still open, it would take the touches below and the checks on the locks would
  // pass for the wrong reason.
  ASSERT_FALSE(phone.session().shop.SHOP_ON());
  ASSERT_THAT(cards(), SizeIs(owned + 1));
  phone.feed(reply::EditorTakeAll{on_server()});

  tap_card(2);
  tap_info(0);
  tap_plus(0);
  EXPECT_EQ(deck_size(), in_deck);
  EXPECT_EQ(editor().cards->field(), collection::CardsTab::all_cards);
  EXPECT_FALSE(editor().state.editor_zoom_in_card);
  // Steps 5 to 9 bring the tour to the card's info button, so the plus and the other cards must
  // still be dead.
  play({tabs_and_card.begin() + 5, tabs_and_card.begin() + 10});
  tap_plus(0);
  tap_card(2);
  EXPECT_EQ(deck_size(), in_deck) << "only the card's back is open";
  EXPECT_EQ(editor().cards->field(), collection::CardsTab::all_cards);

  play({tabs_and_card.begin() + 10, tabs_and_card.end()});
  answer();
  close_editor();
  answer(Answer::yes);
  EXPECT_FALSE(editor_open());
  // No change of the deck got through at any point, so the working copy and the saved one agree.
  EXPECT_EQ(phone.user().editor, phone.user().temp_editor);
  EXPECT_EQ(on_server().cards_array.count_in_deck, in_deck);
}

TEST_F(EditorTour, LeavingItRemovesEverythingAndTellsNobody) {
  begin();
  play(tabs_and_card);
  play({placing.begin(), placing.begin() + 3});
  phone.press_back();
  // With a no the tour goes on where it was, and both copies keep their arrows.
  answer(Answer::no);
  EXPECT_THAT(phone.find_all("tutorial/arrow.png"), SizeIs(2));

  close_editor();
  answer(Answer::yes);
  EXPECT_FALSE(editor_open());
  EXPECT_FALSE(phone.sees("tutorial/arrow.png"));
  EXPECT_FALSE(phone.session().collection.get_begin_editor_tutorial);
  // Leaving clears the session's mark but not the player's flag, and no end is sent. A finished
  // tour sets the flag to 0 and sends one.
  EXPECT_EQ(phone.user().tutorial_shop_flag, 1);
  EXPECT_THAT(phone.sent<request::EditorTutorialEnd>(), IsEmpty());
}

}  // namespace
}  // namespace quorin::test
