/*
 * Plays sounds through SDL_mixer's numbered channels, with at most one channel at a time standing
 * for the mixer's separate music stream. load() goes through a cache, and play() stops a channel
 * before giving it a new sound. playing_ holds a reference to each channel's sound, because the
 * mixer is given only raw pointers. When the device did not open, load() hands out bare Sounds and
 * the other calls do nothing.
 */
#include "engine/desktop/sdl_audio.h"

#include <SDL_mixer.h>

#include <cmath>

namespace quorin::engine::desktop {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 2048;

}  // namespace

class SdlAudio::Recording : public Sound {
 public:
  Recording(std::string file, Loading loading) : file_(std::move(file)) {
    if (loading == Loading::streamed) stream_.reset(or_throw(Mix_LoadMUS(file_.c_str()), "read " + file_));
    else whole();
  }

  Mix_Music* stream() const { return stream_.get(); }

  // A streamed recording gets here only when the music stream is already taken, and from then on
  // it holds both forms.
  Mix_Chunk* whole() {
    if (!whole_) whole_.reset(or_throw(Mix_LoadWAV(file_.c_str()), "read " + file_));
    return whole_.get();
  }

 private:
  std::string file_;
  Owned<Mix_Music, Mix_FreeMusic> stream_;
  Owned<Mix_Chunk, Mix_FreeChunk> whole_;
};

SdlAudio::SdlAudio() : open_(subsystem_ && Mix_OpenAudio(sample_rate, AUDIO_S16SYS, 2, buffer_samples) == 0) {
  if (open_) Mix_AllocateChannels(channel_count + 1);  // The mixer's channel 0 is left unused.
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Members are destroyed after this body, so the channels are halted and their references dropped
  // here, while the mixer is still open.
  for (int channel = 1; channel <= channel_count; ++channel) SdlAudio::stop(channel);
  Mix_CloseAudio();
  Mix_Quit();
}

std::shared_ptr<Sound> SdlAudio::load(const std::string& file, Loading loading) {
  if (!open_) return std::make_shared<Sound>();
  const std::string key = (loading == Loading::streamed ? "streamed " : "whole ") + file;
  return recordings_.get(key, [&] { return std::make_shared<Recording>(file, loading); });
}

void SdlAudio::play(const std::shared_ptr<Sound>& sound, int channel, int loops) {
  if (!open_) return;
  // This also frees the music stream if the channel held it, so a streamed sound can start again
  // as a stream.
  stop(channel);
  auto& recording = static_cast<Recording&>(*sound);
  if (recording.stream() && !Mix_PlayingMusic()) {
    stream_channel_ = channel;
    Mix_VolumeMusic(Mix_Volume(channel, -1));
    // Mix_PlayMusic counts plays where Mix_PlayChannel counts repeats: loops of 2 means three
    // plays, passed as 3 here and as 2 below.
    Mix_PlayMusic(recording.stream(), loops < 0 ? -1 : loops + 1);
  } else {
    Mix_PlayChannel(channel, recording.whole(), loops);
  }
  playing_.at(static_cast<std::size_t>(channel)) = sound;
  // SDL_mixer pauses only what is playing at the time.
  if (paused_) set_paused(true);
}

void SdlAudio::stop(int channel) {
  if (!open_) return;
  Mix_HaltChannel(channel);
  if (channel == stream_channel_) {
    Mix_HaltMusic();
    stream_channel_ = 0;
  }
  playing_.at(static_cast<std::size_t>(channel)).reset();
}

bool SdlAudio::is_playing(int channel) const {
  return open_ && (channel == stream_channel_ ? Mix_PlayingMusic() : Mix_Playing(channel));
}

void SdlAudio::set_volume(int channel, double volume) {
  if (!open_) return;
  // A volume of 0.5 becomes level 64 of 128.
  const auto level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
  Mix_Volume(channel, level);
  if (channel == stream_channel_) Mix_VolumeMusic(level);
}

void SdlAudio::set_paused(bool paused) {
  if (!open_) return;
  paused_ = paused;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace quorin::engine::desktop
