/*
 * Encodes a whole clip in memory with LAME, at 64 kilobits per second for each channel. The
 * samples go in with one call, a flush brings out the remaining frames, and the information tag is
 * filled in last.
 */
#include "baker/mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace quorin::art {
namespace {

constexpr int kilobits_per_channel = 64;
constexpr int effort = 5;           // From 0, the slowest, to 9.
constexpr int flush_room = 16'384;  // The encoder's last frames.

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

// LAME answers with a byte count or a negative code, so a good result passes straight through.
int checked(int result) {
  if (result < 0) throw std::runtime_error("the MP3 encoder failed with " + std::to_string(result));
  return result;
}

Encoder encoder_for(const Pcm& pcm) {
  Encoder lame(lame_init(), lame_close);
  lame_set_num_channels(lame.get(), pcm.channels);
  lame_set_in_samplerate(lame.get(), pcm.rate);
  // Left unset, the output rate would be LAME's choice and could be lower than the clip's.
  lame_set_out_samplerate(lame.get(), pcm.rate);
  lame_set_brate(lame.get(), kilobits_per_channel * pcm.channels);
  lame_set_quality(lame.get(), effort);
  checked(lame_init_params(lame.get()));
  return lame;
}

}  // namespace

std::string encode_mp3(const Pcm& pcm) {
  // Setting up an encoder rewrites tables that all encoders share.
  static std::mutex one_at_a_time;
  const std::lock_guard lock(one_at_a_time);

  const Encoder lame = encoder_for(pcm);
  const float* samples = pcm.samples.data();
  // A frame is one sample from each channel: 88,200 stereo values make 44,100 frames.
  const int frames = static_cast<int>(pcm.samples.size()) / pcm.channels;
  const int room = frames * 2 + flush_room;
  std::vector<unsigned char> mp3(room);

  int used =
      checked(pcm.channels == 1
                  ? lame_encode_buffer_ieee_float(lame.get(), samples, samples, frames, mp3.data(), room)
                  : lame_encode_buffer_interleaved_ieee_float(lame.get(), samples, frames, mp3.data(), room));
  used += checked(lame_encode_flush(lame.get(), mp3.data() + used, room - used));
  // Overwrites the frame that LAME reserved at the start, so `used` stays the same. It must follow
  // the flush, when the totals are known.
  lame_get_lametag_frame(lame.get(), mp3.data(), used);
  return {mp3.begin(), mp3.begin() + used};
}

}  // namespace quorin::art
