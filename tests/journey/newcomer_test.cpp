/*
 * Takes one newcomer through the tutorial battle, the shop tour and the editor tour into an
 * ordinary battle, then restarts the app and logs in again. Each stage starts from the screen and
 * the account that the one before it left, so the steps cannot be reordered.
 */
#include "screens/collection/tour_steps.h"
#include "screens/shop/tour_steps.h"
#include "screens/tutorial/pupil.h"

namespace quorin::test {
namespace {

using Newcomer = EditorTour;

TEST_F(Newcomer, WinsTheTutorialTakesBothToursAndGoesToBattle) {
  phone.log_in_as_newcomer();

  Pupil pupil(phone);
  pupil.press_play();
  pupil.go_to(Step::result);
  pupil.press_continue();
  const int silver_after_victory = phone.user().header.silver;

  shop_tour::begin_tour(phone);
  shop_tour::take_steps(phone);
  shop_tour::popup("you_have_comleted_tutorial").act(phone);
  // Compares with the silver held after the victory, so the tour's spending shows whatever the
  // prices are.
  EXPECT_LT(phone.user().header.silver, silver_after_victory);
  shop_tour::popup("do_you_want_start").act(phone);
  world.run(300);

  for (const auto* part : {&tabs_and_card, &placing, &upgrading, &editing}) play(*part);
  close_editor();
  answer(Answer::yes);
  EXPECT_EQ(on_server().cards_array.cards.at(0).level, 2);

  // Taken before the battle, as the measure for what the restarted app must get back.
  const protocol::Header earned = phone.user().header;
  phone.tap("main/play.png");
  phone.wait_for("interface/flag.png", 60'000);
  EXPECT_TRUE(phone.sees("auto_on.png"));
  EXPECT_FALSE(phone.sees("tutorial/arrow.png"));

  // The server has kept it all, and offers none of it again.
  phone.restart();
  phone.log_in_as_newcomer();
  EXPECT_EQ(phone.user().header.silver, earned.silver);
  EXPECT_EQ(phone.user().header.company_level, 2);
  EXPECT_NE(phone.user().tutorial_battle_flag, 1);
  EXPECT_NE(phone.user().tutorial_shop_flag, 1);
}

}  // namespace
}  // namespace quorin::test
