// Samples, and their encoding as MP3.
#pragma once

#include <string>
#include <vector>

namespace quorin::art {

struct Pcm {
  std::vector<float> samples;  // From -1 to 1; two channels alternate, left first.
  int channels = 1;
  int rate = 44'100;
};

// The file notes the encoder's delay and padding, so that a player can loop it without a gap.
std::string encode_mp3(const Pcm& pcm);

}  // namespace quorin::art
