/*
 * Gives the engine's tests their pictures and their fingers, and steps the virtual clock and the
 * runtime together. Reported failures are collected, and the fixture's destructor expects none to
 * be left.
 */
#include "engine/fixture.h"

#include <fmt/core.h>

namespace quorin::engine {

void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("{} by {} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

EngineTest::EngineTest() {
  pictures.write("flag.png", test::paint(40, 20, [](Point p) { return p.x < 20 ? Color::red : blue; }));
  pictures.write("disc.png", test::paint(40, 40, [](Point p) {
                   return (p - Point{20, 20}).length() < 20 ? Color::white : Color::black;
                 }));
  // A test that provokes a failure has to empty this list itself before it ends.
  runtime.on_failure = [this](std::string_view) { failures.push_back(current_error()); };
}

void EngineTest::run(Millis time) {
  // Whole frames only: run(1) makes one frame, and run(0) none.
  for (const Millis end = clock.steady() + time; clock.steady() < end;) {
    clock.next_frame();
    runtime.update();
  }
}

void EngineTest::tap(double x, double y) {
  finger(Phase::began, x, y);
  finger(Phase::ended, x, y);
}

void EngineTest::drag(Point from, Point to, int steps) {
  finger(Phase::began, from.x, from.y);
  for (int step = 1; step <= steps; ++step) {
    // From 20 to -20 in 2 steps, the moves go to 0 and -20, with a frame after each; the finger
    // then lifts at -20.
    runtime.handle(FingerEvent{Phase::moved, from + (to - from) * (static_cast<double>(step) / steps)});
    run(1);
  }
  finger(Phase::ended, to.x, to.y);
}

}  // namespace quorin::engine
