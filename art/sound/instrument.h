// The synthesiser: instruments made of layers, as instruments.txt describes them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace quorin::art {

inline constexpr int sample_rate = 44'100;

using Samples = std::vector<float>;

enum class Wave { sine, saw, square, noise };

// One oscillator with its envelope and filter. instruments.txt explains the fields.
struct Layer {
  Wave wave;
  float ratio, level;
  float attack, decay, sustain, release;
  float bend, glide;
  float bright, dull;
  float vibrato;
};

using Instrument = std::vector<Layer>;
using Orchestra = std::map<std::string, Instrument>;

Orchestra read_orchestra(const std::string& text);

// A note that is held for `seconds` and then dies away to silence.
Samples play(const Instrument& instrument, float hertz, float seconds);

}  // namespace quorin::art
