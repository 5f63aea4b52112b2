// The viewer of the battle's backgrounds.
#include <fmt/core.h>

#include "app/session.h"
#include "screens/battle/scripted_duel.h"

namespace quorin::test {
namespace {

TEST(MapViewer, GoesRoundAllFortyEightPicturesAndBackToTheHub) {
  World world;
  Phone phone(world);
  phone.log_in();
  phone.session().screens.hub->hide_profile();
  phone.session().battles.show_map_list();
  phone.screenshot("map_list");
  const auto arrow = [&](std::size_t previous) {
    // The arrow that goes back comes first in the list: 0 picks index 1 and moves on, 1 picks
    // index 0 and goes back.
    phone.tap(centre_of(*phone.find_all("arrows.png").at(1 - previous)));
  };

  phone.tap(" 14");
  EXPECT_TRUE(phone.sees("type: 2; bg element 1: 2.1; bg element 2: 1.2; bg element 3: 2.3. Pic. 14"));
  const auto near = phone.find("bg/2/1.2.png");
  const double near_x = centre_of(*near).x;
  phone.drag({900, 500}, {700, 500});
  // The finger goes 200 to the left, and this layer has to follow by more than 70.
  EXPECT_LT(centre_of(*near).x, near_x - 70);
  phone.tap("Back");

  phone.tap(" 1");
  for (int picture = 1; picture <= 48; ++picture) {
    ASSERT_TRUE(phone.reads(fmt::format("Pic. {}", picture)));
    if (picture % 9 == 1) phone.screenshot(fmt::format("map_{:02}", picture));
    // After picture 48 this leads round to the first, which the check below the loop relies on.
    arrow(0);
  }
  EXPECT_TRUE(phone.sees("type: 1; bg element 1: 1.1; bg element 2: 1.2; bg element 3: 1.3. Pic. 1"));
  arrow(1);
  EXPECT_TRUE(phone.reads("Pic. 48"));

  phone.tap("Back");
  phone.tap("Back");
  EXPECT_FALSE(phone.sees(" 1"));
}

}  // namespace
}  // namespace quorin::test
