// Plays sounds on the 32 channels and tells when they have finished.
#pragma once

#include <array>
#include <string_view>

#include "engine/host/audio.h"
#include "engine/host/host.h"
#include "engine/time/scheduler.h"

namespace quorin::engine {

struct Playback {
  int channel = 0;  // 0 takes a free one, from the highest down.
  int loops = 0;    // -1 is endless.
  double volume = 1;
  Action on_complete;  // Not called for a sound that is stopped or replaced.
};

class Mixer {
 public:
  explicit Mixer(const Host& host) : host_(host) {}

  // `path` lies in the resource folder. Throws an error naming it when it is missing.
  std::shared_ptr<Sound> load(std::string_view path, Audio::Loading loading = Audio::Loading::whole) const;

  // The channel it plays on, or 0 when none was free.
  int play(const std::shared_ptr<Sound>& sound, Playback playback);
  void stop(int channel);
  void stop_all();
  void set_volume(int channel, double volume);
  // What the channel was last set to.
  double volume(int channel) const { return volumes_.at(static_cast<std::size_t>(channel - 1)); }

  // Runs the completions that are due.
  void poll();

 private:
  int free_channel() const;
  Action& completion(int channel);

  Host host_;
  std::array<Action, Audio::channel_count> completions_;
  std::array<double, Audio::channel_count> volumes_{};
};

}  // namespace quorin::engine
