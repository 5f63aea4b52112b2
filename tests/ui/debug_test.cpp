/*
 * Puts the performance overlay and the event console on a simulated phone and checks the text they
 * show. The overlay comes with a launch setting, while the console is created by the test.
 */
#include <gmock/gmock.h>

#include "driver/phone.h"
#include "ui/debug/event_console.h"
#include "ui/debug/performance_output.h"

namespace quorin::test {
namespace {

TEST(PerformanceOverlay, RemembersASlowFrameForThirtyFramesAndOutlivesAReset) {
  World world;
  Phone phone(world, {}, {"_DEBUG=true"});
  phone.log_in();
  EXPECT_TRUE(phone.sees("LMem: 48 mb"));
  // The jump makes one slow frame. At about 30 frames a second, 500 ms is some 15 frames, so the
  // low 10 still stands; after 1,100 ms, some 33 frames, it has been forgotten.
  world.clock.skip(60);
  world.run(500);
  EXPECT_TRUE(phone.reads("(min: 10)"));
  world.run(600);
  EXPECT_TRUE(phone.reads("(min: 29)"));

  phone.suspend();
  phone.user().ping_time = 0;
  phone.resume();
  phone.wait_for_start_screen();
  // Asks for the overlay once more after the restart; finding a single memory line shows that no
  // second one was stacked on it.
  ui::PerformanceOutput::new_(phone.runtime().stage);
  world.frame();
  EXPECT_THAT(phone.find_all("LMem: 48 mb"), testing::SizeIs(1));
  phone.screenshot("performance_overlay");

  EXPECT_FALSE(Phone(world).sees("0/10"));
}

TEST(EventConsole, ShowsItsLinesAtATouchUntilItIsDisabled) {
  World world;
  Phone phone(world);
  phone.wait_for_start_screen();
  ui::EventConsole console(phone.runtime().stage, world.clock);
  console.print("plain");
  console.error("broken");
  console.warning("odd");
  console.info("fine");
  console.debug("detail");
  EXPECT_FALSE(phone.reads("broken"));
  phone.tap("C");
  EXPECT_TRUE(phone.reads(" >> plain") && phone.reads(" >E> broken") && phone.reads("2027/01/1"));
  phone.screenshot("event_console");

  console.disable();
  console.error("late");
  world.frame();
  EXPECT_FALSE(phone.sees("C") || phone.reads(" >E> "));
}

}  // namespace
}  // namespace quorin::test
