/*
 * Plays sounds on numbered channels and keeps a completion and a volume for each. play sets a
 * channel's completion before the sound starts, stop empties it, and poll runs it once the channel
 * has fallen silent. Completions run only from poll, so it has to be called regularly.
 */
#include "engine/mixer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/host/files.h"

namespace quorin::engine {
namespace {

int checked(int channel) {
  if (channel < 1 || channel > Audio::channel_count) throw std::out_of_range("no such sound channel");
  return channel;
}

}  // namespace

std::shared_ptr<Sound> Mixer::load(std::string_view path, Audio::Loading loading) const {
  return host_.audio.load(host_.files.resources.require(path), loading);
}

int Mixer::play(const std::shared_ptr<Sound>& sound, Playback playback) {
  if (!sound) throw std::invalid_argument("the sound is not loaded");
  const int channel = playback.channel != 0 ? playback.channel : free_channel();
  if (channel == 0) return 0;
  // Overwrites the completion of a sound being replaced, so that one is not run. A channel out of
  // range throws here, before anything has changed.
  completion(channel) = std::move(playback.on_complete);
  set_volume(channel, playback.volume);
  host_.audio.play(sound, channel, playback.loops);
  return channel;
}

void Mixer::stop(int channel) {
  completion(channel) = {};
  host_.audio.stop(channel);
}

void Mixer::stop_all() {
  for (int channel = 1; channel <= Audio::channel_count; ++channel) stop(channel);
}

void Mixer::set_volume(int channel, double volume) {
  volume = std::clamp(volume, 0.0, 1.0);
  host_.audio.set_volume(checked(channel), volume);
  volumes_[static_cast<std::size_t>(channel - 1)] = volume;
}

void Mixer::poll() {
  for (int channel = 1; channel <= Audio::channel_count; ++channel) {
    // Emptied before the call, so that a completion can start a sound on its own channel, and one
    // that throws is not run twice.
    if (completion(channel) && !host_.audio.is_playing(channel)) std::exchange(completion(channel), {})();
  }
}

int Mixer::free_channel() const {
  int channel = Audio::channel_count;
  while (channel > 0 && host_.audio.is_playing(channel)) --channel;
  return channel;
}

Action& Mixer::completion(int channel) {
  return completions_[static_cast<std::size_t>(checked(channel) - 1)];
}

}  // namespace quorin::engine
