/*
 * Checks when timers, transitions and sound completions happen, as run() moves the clock on in
 * frames of a thirtieth of a second.
 */
#include "engine/fixture.h"

namespace quorin::engine {
namespace {

using testing::ElementsAre;
using Time = EngineTest;

TEST_F(Time, TimersFireOnFrameBoundariesAndEndWithTheirScope) {
  Scope scope;
  Scheduler& timers = runtime.scheduler;
  std::vector<Millis> fired;
  const auto note = [&] { fired.push_back(timers.now()); };
  timers.after(scope, 1, [&] {
    note();
    timers.after(scope, 0, note);
  });
  // Due times of 250, 500 and 750 fire on the frames at 266, 500 and 766, so the period counts
  // from the due time and lateness does not add up. The nested timer with no delay waits for the
  // next frame, 66, and renew() ends the repetition before 1000.
  timers.every(scope, 250, note);
  timers.after(scope, 100, note).cancel();
  run(800);
  scope.renew();
  run(800);
  EXPECT_THAT(fired, ElementsAre(33, 66, 266, 500, 766));
}

TEST_F(Time, ATransitionWaitsEasesAndCompletesUnlessCancelled) {
  auto box = scene.add_group();
  int completed = 0;
  box->animate({.time = 1000, .delay = 500, .easing = easing::out_quad, .x = 200, .on_complete = [&] {
                  ++completed;
                }});
  const Task fading = box->animate({.time = 2000, .alpha = 0, .on_complete = [&] { ++completed; }});
  run(400);
  box->set_x(100);
  run(600);
  // The start value is read when the delay ends, so the move to 100 counts. Half way through,
  // out_quad gives 0.75: 100 + 0.75 * 100 = 175.
  EXPECT_DOUBLE_EQ(box->x(), 175);
  fading.cancel();
  run(2000);
  EXPECT_EQ(box->x(), 200);
  EXPECT_DOUBLE_EQ(box->alpha(), 0.5);
  EXPECT_EQ(completed, 1);
}

TEST_F(Time, AFailingTimerHoldsNothingUpAndSuspendedTimeDoesNotCount) {
  bool fired = false;
  scene.after(10, [] { throw std::runtime_error("boom"); });
  scene.after(500, [&] { fired = true; });
  run(100);
  EXPECT_THAT(failures, ElementsAre("boom"));
  failures.clear();

  runtime.handle(LifeEvent::suspend);
  run(5000);
  runtime.handle(LifeEvent::resume);
  // Only 400 ms have counted by now; the next 100 reach the timer's 500.
  run(300);
  EXPECT_FALSE(fired);
  run(100);
  EXPECT_TRUE(fired);
}

TEST_F(Time, ASoundCompletesUnlessItIsReplaced) {
  const auto sound = runtime.mixer.load("flag.png");
  std::vector<int> completed;
  runtime.mixer.play(sound, {.channel = 1, .on_complete = [&] { completed.push_back(1); }});
  runtime.mixer.play(sound, {.channel = 2, .on_complete = [&] { completed.push_back(2); }});
  runtime.mixer.play(sound, {.channel = 1});
  EXPECT_NE(runtime.mixer.play(sound, {}), runtime.mixer.play(sound, {}));
  run(3000);
  EXPECT_THAT(completed, ElementsAre(2));
}

}  // namespace
}  // namespace quorin::engine
