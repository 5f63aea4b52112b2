// The program `quorin`: the client in a desktop window.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/client.h"
#include "engine/desktop/desktop.h"
#include "engine/host/device.h"
#include "engine/runtime.h"

namespace {

using namespace quorin;

// Reads a number, a character and a number, so "1280x720" gives 1280 by 720. Stream extraction
// skips blanks, which lets "1280 x 720" through as well.
Size parse_size(const std::string& text) {
  int width = 0, height = 0;
  char times = 0;
  std::istringstream in(text);
  in >> width >> times >> height;
  // Reaching the end of the text shows that nothing follows the height: "1280x720p" stops at the p
  // and is refused. Testing the smaller side against 240 and the larger against 8192 bounds both
  // sides, whichever way the screen is turned.
  if (!in || !in.eof() || times != 'x' || std::min(width, height) < 240 || std::max(width, height) > 8192) {
    throw std::invalid_argument("--size takes WxH, each from 240 to 8192");
  }
  return {static_cast<double>(width), static_cast<double>(height)};
}

int run(int argc, char** argv) {
  core::Config config = core::Config::of_build();
  engine::desktop::DesktopOptions options{.name = "quorin", .title = "Quorin", .icon = "images/icon.png"};
  std::string size = "1280x720";
  std::vector<std::string> settings;

  CLI::App command("Quorin: a duel of cards and turrets.", "quorin");
  command.set_version_flag("--version", "Quorin " + config.CLIENT_VERSION);
  command.add_option("--host", config.host, "The game server");
  command.add_option("--port", config.port_listten, "Its port")
      ->check(CLI::Range(1, 65535))
      ->capture_default_str();
  command.add_option("--size", size, "The screen's size")->type_name("WxH")->capture_default_str();
  command.add_flag("--fullscreen", options.fullscreen, "Fill the display");
  command.add_option("--data-dir", options.data_dir, "Keep settings and credentials here")->type_name("DIR");
  command.add_option("--set", settings, "Change a setting of the build")->type_name("KEY=VALUE");
  command.footer(fmt::format("Settings:\n  {}", fmt::join(core::Config::keys(), "\n  ")));
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    // CLI11 throws Success for --help and --version; exit prints the answer and gives the code 0.
    // Other parse errors pass on to main.
    return command.exit(answered);
  }

  // Settings are applied in the order given, after --host and --port have been stored, and before
  // the host is checked below.
  for (const std::string& setting : settings) config.set(setting);
  options.size = parse_size(size);
  if (config.host.empty())
    throw std::invalid_argument("no game server is named: give --host, or start the game with ./play");

  // The order matters: the runtime is built on the desktop's host and the client on the runtime,
  // so they are destroyed in reverse.
  const engine::desktop::Desktop desktop(options);
  engine::Runtime runtime(desktop.host());
  const app::Client client(runtime, config);
  runtime.draw();
  runtime.host.device.log("The logo is on the screen");
  desktop.run(runtime);
  return 0;
}

}  // namespace

// By the time the handler runs, the locals of run have been destroyed, the desktop among them.
int main(int argc, char** argv) try { return run(argc, argv); } catch (const std::exception& error) {
  quorin::engine::desktop::tell_of_failure(std::string("quorin: ") + error.what());
  return 1;
}
