// Playing sounds at the master volume, and the thirteen short sounds of the interface.
#pragma once

#include <string_view>

#include "core/vocabulary.h"
#include "engine/host/audio.h"

namespace quorin::core {

struct Config;
class ErrorReport;
class Settings;

using Sound = std::shared_ptr<engine::Sound>;

inline constexpr int music_channel = 1;
inline constexpr int interface_channel = 2;
inline constexpr int endlessly = -1;

struct SoundRecord {
  Sound file;
  int chanel = 0;  // 0 takes a free one.
  int loops = 0;
  double volume = 1;
  Action oncomplete;  // With it, the sound plays once.
};

class Sounds {
 public:
  using Loading = engine::Audio::Loading;

  Sounds(engine::Runtime& runtime, const Config& config, const Settings& settings, ErrorReport& errors)
      : runtime_(runtime), config_(config), settings_(settings), errors_(errors) {}

  // In the next frame, so that the logo is not held up.
  void load_interface_sounds();
  // Throws when the file is missing. Music is streamed.
  Sound load(std::string_view path, Loading loading = Loading::whole) const;

  // The channel it plays on, or 0 when it does not.
  int play_sound_new(SoundRecord record);
  // On the interface's channel.
  void play(const Sound& sound) { play_sound_new({sound, interface_channel}); }
  // Loads the file anew, and plays it once the given channels have been stopped.
  void play_sound(std::string_view path, int channel, int loops, double volume, Loading loading,
                  const std::vector<int>& channels_to_stop = {});

  void stop(int channel) const;
  void stop_all() const;
  // Brings a channel that is playing to the master volume.
  void apply_volume(int channel) const;

  Sound slide_sound, button_click, exit_window, popup_open, popup_close, user_won, user_lose, exp_finish,
      exp_count, params_count, popup_cancel, popup_alert, all_magic;

 private:
  double scaled(double volume) const;

  engine::Runtime& runtime_;
  const Config& config_;
  const Settings& settings_;
  ErrorReport& errors_;
  Scope scope_;
};

}  // namespace quorin::core
