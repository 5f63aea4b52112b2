// The chat with 50 lines and with 5,000: a new line, and a frame of scrolling, each with its drawing.
#include <benchmark/benchmark.h>

#include "app/session.h"
#include "driver/phone.h"
#include "engine/host/renderer.h"

namespace quorin::test {
namespace {

class Chat : public benchmark::Fixture {
 protected:
  void SetUp(benchmark::State& state) override {
    world = std::make_unique<World>();
    phone = std::make_unique<Phone>(*world);
    phone->log_in();
    for (int line = 0; line < state.range(); ++line) add_line();
    phone->tap("chat_default.png");
    world->run(1000);
    frame();
  }

  void TearDown(benchmark::State& state) override {
    state.counters["text_textures"] = static_cast<double>(phone->runtime().host.renderer.usage().text_lines);
    phone.reset();
    world.reset();
  }

  void add_line() {
    const std::string text = "Line " + std::to_string(++lines) + ": anyone for a duel on the lower road?";
    phone->session().community.panels.chat->send_message({true, text, "Morgana", "18:04", 1, 9});
  }

  void frame() {
    world->frame();
    phone->runtime().stage.draw();
  }

  std::unique_ptr<World> world;
  std::unique_ptr<Phone> phone;
  int lines = 0;
};

BENCHMARK_DEFINE_F(Chat, new_line)(benchmark::State& state) {
  while (state.KeepRunning()) {
    add_line();
    frame();
  }
}

BENCHMARK_DEFINE_F(Chat, scrolling_frame)(benchmark::State& state) {
  double y = 200;
  phone->finger(engine::Phase::began, {900, y});
  while (state.KeepRunning()) {
    phone->runtime().handle(engine::FingerEvent{engine::Phase::moved, {900, y += 20}});
    frame();
  }
}

BENCHMARK_REGISTER_F(Chat, new_line)
    ->Arg(50)
    ->Arg(5000)
    ->Iterations(30)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(Chat, scrolling_frame)
    ->Arg(50)
    ->Arg(5000)
    ->Iterations(90)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorin::test
