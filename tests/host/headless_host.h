// A Host for tests and benchmarks: the real renderer without a display, and everything else under the test's
// control.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/host/audio.h"
#include "engine/host/device.h"
#include "engine/host/files.h"
#include "engine/host/host.h"
#include "engine/host/network.h"
#include "engine/host/push.h"
#include "engine/host/secrets.h"
#include "engine/host/store.h"

namespace quorin::engine {
class Stage;
}
namespace quorin::engine::desktop {
class SdlRenderer;
}

namespace quorin::test {

class VirtualClock : public engine::Clock {
 public:
  engine::Millis wall() const override { return 1'800'000'000'000 + steady(); }
  engine::Millis steady() const override { return frames_ * 1000 / 30 + skipped_; }

  void next_frame() { ++frames_; }
  void skip(engine::Millis time) { skipped_ += time; }

 private:
  engine::Millis frames_ = 0;
  engine::Millis skipped_ = 0;
};

// Plays nothing and notes everything. Each pass of a sound lasts one second.
class RecordingAudio : public engine::Audio {
 public:
  struct Play {
    std::string file;
    int channel;
    int loops;
    double volume;
  };

  explicit RecordingAudio(const engine::Clock& clock) : clock_(clock) {}

  std::shared_ptr<engine::Sound> load(const std::string& file, Loading) override;
  void play(const std::shared_ptr<engine::Sound>& sound, int channel, int loops) override;
  void stop(int channel) override { ends_.erase(channel); }
  bool is_playing(int channel) const override {
    return ends_.contains(channel) && ends_.at(channel) > clock_.steady();
  }
  void set_volume(int channel, double volume) override { volumes[channel] = volume; }
  void set_paused(bool) override {}

  // How often a file whose path ends so was played.
  int count(std::string_view file) const;

  std::vector<Play> played;
  std::map<int, double> volumes;

 private:
  const engine::Clock& clock_;
  std::map<int, engine::Millis> ends_;
};

class TestDevice : public engine::Device {
 public:
  engine::DeviceInfo info() const override { return description; }
  std::size_t heap_in_use() const override { return heap; }
  void set_status_bar_visible(bool) override {}
  void set_idle_timer(bool) override {}
  void set_text_input(const std::optional<engine::TextInput>& input) override { typing = input; }
  std::string clipboard() const override { return clipboard_text; }
  void set_clipboard(const std::string& text) override { clipboard_text = text; }
  void log(std::string_view line) override { console.emplace_back(line); }
  void open_url(const std::string& url) override { opened_urls.push_back(url); }
  void quit() override { has_quit = true; }

  engine::DeviceInfo description{"test-device", "Test phone", "Model T", "Android",
                                 "14",          "1400",       "arm64",   "en"};
  std::size_t heap = 48 << 20;
  std::optional<engine::TextInput> typing;
  std::string clipboard_text;
  std::vector<std::string> console;
  std::vector<std::string> opened_urls;
  bool has_quit = false;
};

// Call `listener` to report a transaction.
class TestStore : public engine::Store {
 public:
  Kind available() const override { return Kind::google; }
  void init(Kind, Listener new_listener) override;
  void finish(const engine::Transaction& transaction) override { finished.push_back(transaction); }

  Listener listener;
  int times_initialised = 0;
  std::vector<engine::Transaction> finished;
};

// Call the registration's functions to deliver a token or a notification.
class TestPush : public engine::Push {
 public:
  void register_for(Registration new_registration) override { registration = std::move(new_registration); }

  Registration registration;
};

// Keeps secrets in memory, and answers at the next frame unless the test makes it slow or silent.
class TestSecrets : public engine::Secrets {
 public:
  enum class Mood {
    prompt,
    // Keeps every answer until it is prompt again: a keyring waiting to be unlocked.
    slow,
    // Gives up on what it holds, and keeps what is written only weakly: a keyring that did not answer in
    // time.
    silent,
    // Keeps nothing that is written, and forgets nothing it holds: a full disk.
    full,
  };

  void read(const std::string& name, std::function<void(const Found&)> done) override;
  void write(const std::string& name, const std::string& secret, std::function<void(Kept)> done) override;
  void erase(const std::string& name) override;
  void poll() override;

  Mood mood = Mood::prompt;
  std::map<std::string, std::string> held;

 private:
  std::vector<std::function<void()>> calls_;
  std::set<std::string> weak_;  // Written while silent: read from then on, as a sealed file is.
};

// A real store's answer, polled for on the real clock: the thread that asked is free meanwhile. Throws when
// none comes within `limit`.
engine::Secrets::Found read_secret(engine::Secrets& secrets, const std::string& name,
                                   engine::Millis limit = 10'000);
engine::Secrets::Kept write_secret(engine::Secrets& secrets, const std::string& name,
                                   const std::string& secret, engine::Millis limit = 10'000);

// A folder that is deleted with everything in it.
class TemporaryFolder : public engine::Folder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();
};

// The game's own pictures and sounds, but for those named, as though they had been lost, and with files of
// its own, by path, in place of the game's or beside them. The game's are linked in, and the folders down to
// each path named are the copy's own, so that nothing written into it reaches the game's folder, which other
// tests read meanwhile.
class AssetsWithout : public TemporaryFolder {
 public:
  explicit AssetsWithout(const std::vector<std::string>& missing,
                         const std::map<std::string, std::string>& added = {});
};

// A PNG file of that size, each pixel of the colour at its centre.
std::string paint(int width, int height, const std::function<engine::Color(engine::Point)>& color_at);

// A frame as the real renderer drew it.
struct Frame {
  int width;
  std::vector<engine::Color> pixels;

  engine::Color at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

class HeadlessHost {
 public:
  // The game's own pictures and sounds, unless `resources` names another folder.
  HeadlessHost(engine::Clock& clock, engine::Network& network, engine::Size size,
               const std::string& resources = "");
  ~HeadlessHost();

  engine::Host host();
  engine::desktop::SdlRenderer& renderer() { return *renderer_; }

  Frame read_frame(engine::Stage& stage);
  // Into the folder "screenshots" of the build folder.
  void save_screenshot(engine::Stage& stage, const std::string& name);

  TemporaryFolder data;
  const engine::Files files;
  RecordingAudio audio;
  TestDevice device;
  TestStore store;
  TestPush push;
  TestSecrets secrets;

 private:
  engine::Clock& clock_;
  engine::Network& network_;
  std::unique_ptr<engine::desktop::SdlRenderer> renderer_;
  std::unique_ptr<engine::Http> http_;
};

}  // namespace quorin::test
