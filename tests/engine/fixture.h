// A bare Runtime on a small screen, with a few pictures of its own.
#pragma once

#include <gmock/gmock.h>

#include "engine/desktop/tcp_network.h"
#include "engine/runtime.h"
#include "host/headless_host.h"

namespace quorin::engine {

void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

class EngineTest : public testing::Test {
 protected:
  static constexpr Color blue{0, 0, 255}, green{0, 255, 0};

  // "flag.png" is 40 by 20, red on the left and blue on the right; "disc.png" a white disc on black, 40
  // across.
  EngineTest();
  ~EngineTest() override { EXPECT_THAT(failures, testing::IsEmpty()); }

  void run(Millis time);
  void finger(Phase phase, double x, double y) { runtime.handle(FingerEvent{phase, {x, y}}); }
  void tap(double x, double y);
  // One step a frame.
  void drag(Point from, Point to, int steps);
  test::Frame frame() { return host.read_frame(runtime.stage); }

  test::VirtualClock clock;
  desktop::TcpNetwork network;
  test::TemporaryFolder pictures;
  test::HeadlessHost host{clock, network, {200, 100}, pictures.root()};
  Runtime runtime{host.host()};
  Group& scene = runtime.stage.scene();
  std::vector<std::string> failures;
};

}  // namespace quorin::engine
