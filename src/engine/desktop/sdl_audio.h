// The Audio on SDL_mixer. Without a sound device it accepts everything and stays silent.
#pragma once

#include <array>

#include "engine/desktop/sdl.h"
#include "engine/desktop/shared_cache.h"
#include "engine/host/audio.h"

namespace quorin::engine::desktop {

class SdlAudio : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;

  std::shared_ptr<Sound> load(const std::string& file, Loading loading) override;
  void play(const std::shared_ptr<Sound>& sound, int channel, int loops) override;
  void stop(int channel) override;
  bool is_playing(int channel) const override;
  void set_volume(int channel, double volume) override;
  void set_paused(bool paused) override;

 private:
  class Recording;

  Subsystem subsystem_{SDL_INIT_AUDIO};
  bool open_ = false;
  bool paused_ = false;
  SharedCache<Recording> recordings_;
  std::array<std::shared_ptr<Sound>, channel_count + 1> playing_;
  int stream_channel_ = 0;  // SDL_mixer streams one sound at a time; this is the channel it stands for.
};

}  // namespace quorin::engine::desktop
