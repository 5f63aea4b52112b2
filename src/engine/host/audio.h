// Sound output on numbered channels.
#pragma once

#include <memory>
#include <string>

namespace quorin::engine {

class Sound {
 public:
  virtual ~Sound() = default;
};

class Audio {
 public:
  static constexpr int channel_count = 32;  // Numbered from 1.

  enum class Loading { whole, streamed };

  virtual ~Audio() = default;

  // Throws when the file is no sound.
  virtual std::shared_ptr<Sound> load(const std::string& file, Loading loading) = 0;

  // Replaces whatever the channel plays. `loops` counts the repeats; -1 is endless.
  virtual void play(const std::shared_ptr<Sound>& sound, int channel, int loops) = 0;
  virtual void stop(int channel) = 0;
  virtual bool is_playing(int channel) const = 0;
  virtual void set_volume(int channel, double volume) = 0;
  virtual void set_paused(bool paused) = 0;
};

}  // namespace quorin::engine
