// The real program on the real clock, with the real server beside it: its launch, its idle hub and a battle.
// Without a display it draws off screen, and without a sound card it mixes into nothing.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "app/client.h"
#include "app/session.h"
#include "engine/desktop/desktop.h"
#include "host/headless_host.h"

namespace quorin::test {
namespace {

void allow_for_missing_devices() {
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// One of our programs, running until this ends.
class Program {
 public:
  Program(const char* name, const std::string& arguments) {
    const std::string file = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    output_ = popen(
        fmt::format("echo pid $$; exec '{}' --data-dir '{}' {}", file, data_.root(), arguments).c_str(), "r");
    pid_ = std::stoi(wait_for("pid "));
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() {
    kill(pid_, SIGTERM);
    pclose(output_);
  }

  // The rest of the first line that begins so.
  std::string wait_for(std::string_view beginning) const {
    for (char line[256]; std::fgets(line, sizeof line, output_);) {
      if (std::string_view(line).starts_with(beginning)) return line + beginning.size();
    }
    throw std::runtime_error("the program has ended");
  }

 private:
  TemporaryFolder data_;
  std::FILE* output_;
  int pid_;
};

// The client as main() runs it, logged in as a guest.
class Player {
 public:
  Player() {
    run(4500);
    client.session().entry.press_play();
    run(3000);
    // Without a keyring the game says, once, that the login is kept in the weaker form.
    ui::Popups& popups = client.session().kit.popups;
    popups.close(popups.pop_up_box);
    // Whatever follows begins on the screen as it stands: the frame without the notice is drawn by now.
    run(1000);
  }

  void run(Millis time) {
    runtime.scheduler.after(scope, time, [this] { runtime.host.device.quit(); });
    desktop.run(runtime);
  }

  const TemporaryFolder data;
  const Program server{"quorin-server", "--port 0"};
  const engine::desktop::Desktop desktop{{.name = "quorin", .title = "Quorin", .data_dir = data.root()}};
  engine::Runtime runtime{desktop.host()};
  app::Client client{
      runtime, {.host = "127.0.0.1", .port_listten = std::stoi(server.wait_for("Listening on 127.0.0.1:"))}};
  Scope scope;
};

rusage usage() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  return used;
}

double processor_seconds() {
  const auto seconds = [](timeval time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return seconds(usage().ru_utime) + seconds(usage().ru_stime);
}

void launch_to_logo(benchmark::State& state) {
  allow_for_missing_devices();
  while (state.KeepRunning()) {
    std::optional<Program> game(std::in_place, "quorin", "--host 127.0.0.1");
    game->wait_for("The logo is on the screen");
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}

void idle_hub(benchmark::State& state) {
  constexpr int seconds = 20;
  allow_for_missing_devices();
  Player player;
  // Nothing on the hub moves, so no frame is drawn: a single one would add a third to the figure.
  int frames_drawn = 0;
  player.runtime.settled.connect(player.scope, [&] { frames_drawn += player.runtime.stage.needs_drawing(); });
  const double before = processor_seconds();
  while (state.KeepRunning()) player.run(Millis{seconds} * 1000);
  state.counters["percent_of_a_core"] = (processor_seconds() - before) / seconds * 100;
  state.counters["frames_drawn"] = frames_drawn;
}

// The peak memory is the whole process's: run this one alone.
void live_battle(benchmark::State& state) {
  constexpr int seconds = 60;
  constexpr Point auto_play{55, 672};
  allow_for_missing_devices();
  Player player;
  player.client.services().USER.tutorial_battle_flag = 0;
  const auto tap = [&](Point point) {
    for (const auto phase : {engine::Phase::began, engine::Phase::ended})
      player.runtime.handle(engine::FingerEvent{phase, point});
  };
  tap({180, 350});
  player.run(6000);

  int frames = 0;
  Millis last = player.runtime.scheduler.now(), longest = 0;
  player.runtime.scheduler.each_frame(player.scope, [&] {
    ++frames;
    longest = std::max(longest, player.runtime.scheduler.now() - last);
    last = player.runtime.scheduler.now();
  });
  while (state.KeepRunning()) {
    for (int second = 0; second < seconds; second += 5) {
      tap(auto_play);
      player.run(5000);
    }
  }
  if (!player.client.services().USER.in_battle()) state.SkipWithError("the battle was over, or never began");
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["longest_frame_ms"] = static_cast<double>(longest);
  state.counters["peak_mb"] = static_cast<double>(usage().ru_maxrss) / 1024;
}

BENCHMARK(launch_to_logo)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(idle_hub)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(live_battle)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorin::test
