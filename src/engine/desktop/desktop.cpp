/*
 * Builds the services of a desktop program, lends them out as a Host and drives a Runtime frame by
 * frame. Construction takes the data folder before it opens a window. The loop in run() works on
 * the calling thread: it drains SDL's events into the runtime, updates, draws, and sleeps until
 * the next frame is due.
 */
#include "engine/desktop/desktop.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/desktop/curl_http.h"
#include "engine/desktop/desktop_device.h"
#include "engine/desktop/folders.h"
#include "engine/desktop/keyring.h"
#include "engine/desktop/sdl_audio.h"
#include "engine/desktop/sdl_events.h"
#include "engine/desktop/sdl_renderer.h"
#include "engine/desktop/tcp_network.h"
#include "engine/host/push.h"
#include "engine/host/store.h"
#include "engine/runtime.h"

namespace quorin::engine::desktop {
namespace {

using namespace std::chrono;

// The length of one frame: at 50 frames a second it would be 20 ms.
constexpr auto frame_time = duration_cast<steady_clock::duration>(seconds(1)) / Runtime::frames_per_second;
constexpr milliseconds suspended_nap{250};

class SystemClock : public Clock {
 public:
  // Can jump forwards or back when the system's clock is set.
  Millis wall() const override {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
  // Never goes back, but counts from an arbitrary start, so only differences between two readings
  // mean something.
  Millis steady() const override {
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

// A desktop has neither an in-app store nor a push service.
class NoStore : public Store {
 public:
  Kind available() const override { return Kind::none; }
  void init(Kind, Listener) override {}
  void finish(const Transaction&) override {}
};

class NoPush : public Push {
 public:
  void register_for(Registration) override {}
};

}  // namespace

// The order of the members matters. The lock needs the opened folders and comes before the
// renderer, so a second copy fails without showing a window; the device needs the renderer's
// window. Destruction runs backwards, so the keyring finishes its last writes while the folder is
// still locked.
struct Desktop::Services {
  explicit Services(const DesktopOptions& options)
      : files(open_folders(options.name, options.data_dir)),
        lock(files.documents),
        renderer({.title = options.title,
                  .size = options.size,
                  .fullscreen = options.fullscreen,
                  .icon_file = files.resources.locate(options.icon)}) {}

  SystemClock clock;
  Files files;
  FolderLock lock;
  SdlRenderer renderer;
  DesktopDevice device{renderer.window()};
  SdlAudio audio;
  TcpNetwork network;
  CurlHttp http;
  Keyring secrets{files.documents};
  NoStore store;
  NoPush push;
};

void tell_of_failure(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  // Started from a menu, with nobody to read a terminal.
  if (!isatty(STDERR_FILENO)) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorin", line.c_str(), nullptr);
}

Desktop::Desktop(const DesktopOptions& options) : services_(std::make_unique<Services>(options)) {}

Desktop::~Desktop() {
  // The window and the audio have to go while SDL is still running.
  services_.reset();
  SDL_Quit();
}

Host Desktop::host() const {
  Services& s = *services_;
  return {s.clock, s.renderer, s.audio, s.network, s.http, s.files, s.secrets, s.store, s.push, s.device};
}

// SDL turns SIGTERM and SIGINT into its quit event.
void Desktop::run(Runtime& runtime) const {
  const Window& window = services_->renderer.window();
  // With 20 ms frames, one due at 100 that ends at 130 would put the next at 120; the later of
  // that and the present is 130, so it starts at once and the rhythm continues from there.
  for (auto next_frame = steady_clock::now();; std::this_thread::sleep_until(next_frame)) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return;
      // The inverse transform takes positions in the window back to the runtime's own coordinates.
      // Events that translate() gives nothing for are dropped.
      if (const auto own = translate(event, window.to_window().inverse())) runtime.handle(*own);
    }
    runtime.update();
    runtime.draw();
    // A late frame is not made up for with hurried ones.
    next_frame =
        std::max(next_frame + (runtime.suspended() ? suspended_nap : frame_time), steady_clock::now());
  }
}

}  // namespace quorin::engine::desktop
