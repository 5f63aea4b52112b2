/*
 * Walks the whole tutorial once on each display and checks that the arrow points at what the
 * current step speaks of, or is hidden when the step speaks of nothing on the screen. The pupil
 * advances the script, and `subject` turns his step into the rectangle the arrow has to hit. The
 * result page is then measured against its own panel, bar and button.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "screens/tutorial/pupil.h"

namespace quorin::test {
namespace {

class TutorialLooks : public testing::TestWithParam<Display> {};

const std::set pictured{Step::greeting,    Step::own_health,      Step::enemy_health, Step::hand,
                        Step::turret_card, Step::warrior_dropped, Step::magic_card,   Step::victory};

// The picture points down before it is turned.
Point just_beyond_tip(const ui::TourArrow& arrow) {
  // Half the height reaches the edge of the picture from its middle; 0.55 goes a twentieth of the
  // height past it.
  return arrow.to_screen({0, 0.55 * arrow.natural_size().height});
}

// What the step's text speaks of.
std::optional<Rect> subject(const Pupil& pupil) {
  const tutorial::TutorialScene& scene = pupil.script().scene();
  switch (pupil.step) {
    case Step::own_health: return scene.header_of(1).area();
    case Step::enemy_health: return scene.header_of(2).area();
    case Step::hand: return scene.hand_area();
    case Step::turret_card: return scene.user_deck->card(turret_card).screen_bounds();
    case Step::warrior_offered:
    case Step::warrior_card: return scene.user_deck->card(swordsman_card).screen_bounds();
    case Step::warrior_dropped:
    case Step::warriors_arming: return scene.bottom_menu->queue_places[0]->screen_bounds();
    case Step::magic_offered:
    case Step::magic_card:
    case Step::magic_cast: return scene.bottom_menu->magic_places[0]->screen_bounds();
    // No target means that the arrow must not show at all.
    default: return {};
  }
}

TEST_P(TutorialLooks, TheArrowPointsAtWhatEachStepSpeaksOf) {
  World world;
  Phone phone(world, GetParam());
  phone.log_in_as_newcomer();
  Pupil pupil(phone);
  pupil.press_play();
  EXPECT_LE(pupil.script().scene().hand_area().bottom(), phone.display.height);

  // The counter and the pupil's step rise together, so each turn takes one step. The loop ends on
  // the result page, which has checks of its own below.
  for (int step = 0; pupil.step != Step::result; pupil.go_to(static_cast<Step>(++step))) {
    SCOPED_TRACE(step);
    const auto target = subject(pupil);
    EXPECT_EQ(pupil.script().arrow().showing(), target.has_value());
    EXPECT_TRUE(!target || target->contains(just_beyond_tip(pupil.script().arrow())));
    if (pictured.contains(pupil.step)) phone.screenshot(fmt::format("tutorial_{:02}", step));
  }
  // The bar and the figures need this time to finish.
  world.run(3000);
  phone.screenshot("tutorial_result");

  // The figures stand between the bar and the button, clear of each other, and the time's label ends in the
  // middle of the panel.
  const Rect panel = phone.find("bg_small.png")->screen_bounds();
  const Rect bar = phone.find("progress_bar_front.png")->screen_bounds();
  const Rect button = phone.find("continue_btn1.png")->screen_bounds();
  std::vector<Rect> lines;
  for (const char* key : {"silver_txt", "exp_txt", "yours_losses_txt", "enemy_losses_txt", "time_txt"}) {
    SCOPED_TRACE(key);
    // The label's parent is the whole line, label and figure together.
    const Rect line = phone.find(phone.text("battle", key) + " ")->parent()->screen_bounds();
    EXPECT_TRUE(line.top() >= bar.bottom() && line.bottom() <= button.top());
    EXPECT_TRUE(panel.left() < line.left() && line.right() < panel.right());
    for (const Rect& other : lines) EXPECT_TRUE(line.intersected(other).empty());
    lines.push_back(line);
  }
  EXPECT_NEAR(phone.find(phone.text("battle", "time_txt") + " ")->screen_bounds().right(), panel.centre().x,
              1e-6);
  // In two columns, from a line below 0.4 of the panel's height, or from the bar where that lies lower.
  const double line = lines[0].height;
  // With a panel 500 high from 100 and lines of 30, this is 330, unless the bar ends lower.
  const double top = std::max(panel.top() + 0.4 * panel.height + line, bar.bottom());
  // Entries 0 and 1 are the two rows of one column, 2 and 3 those of the other. The time, the
  // fifth, is left out.
  for (std::size_t entry = 0; entry < 4; ++entry) {
    SCOPED_TRACE(entry);
    EXPECT_NEAR(lines[entry].top(), top + static_cast<double>(entry % 2) * line, 1e-6);
    EXPECT_NEAR(lines[entry].left(), lines[entry % 2 == 0 ? entry + 1 : entry - 1].left(), 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(, TutorialLooks, testing::ValuesIn(every_display()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quorin::test
