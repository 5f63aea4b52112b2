/*
 * Turns rows of numbers into layers, and layers into the samples of one note. For each layer an
 * oscillator feeds a filter, and the result is shaped by an envelope and added to what the layers
 * before it left. Pitch and cutoff are worked out afresh every 16 samples, the fades at each one.
 * Nothing is kept between notes, so the same layer, pitch and duration give the same samples
 * again.
 */
#include "sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "sound/words.h"

namespace quorin::art {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float tick = 1.0f / sample_rate;
constexpr float highest_hertz = 16'000;
constexpr float vibrato_hertz = 5.3f;
constexpr float vibrato_onset = 0.35f;  // Seconds; a player lets a note settle first.
constexpr float noise_gain = 4;         // Makes up for what the band filter takes away.
constexpr int control_period = 16;      // Samples between changes of pitch and filter.

const std::map<std::string, Wave> waves = {
    {"sine", Wave::sine}, {"saw", Wave::saw}, {"square", Wave::square}, {"noise", Wave::noise}};

class Oscillator {
 public:
  Oscillator(Wave wave, unsigned seed) : wave_(wave), random_(seed) {}

  // Has to run before the first next(), because saw() divides by the stride. The ceiling keeps the
  // stride below 0.37 of a cycle, so next() need take off no more than one turn.
  void tune(float hertz) { stride_ = std::min(hertz, highest_hertz) * tick; }

  float next() {
    phase_ += stride_;
    if (phase_ >= 1) phase_ -= 1;
    switch (wave_) {
      case Wave::sine: return std::sin(2 * pi * phase_);
      case Wave::saw: return saw(phase_);
      // Away from the jumps, two ramps half a cycle apart differ by a constant: -0.6 - 0.4 = -1 at
      // phase 0.2, and 0.4 + 0.6 = 1 at phase 0.7.
      case Wave::square: return saw(phase_) - saw(phase_ < 0.5f ? phase_ + 0.5f : phase_ - 0.5f);
      case Wave::noise:
        return 2 * static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max()) - 1;
    }
    return 0;
  }

 private:
  // A ramp whose jump is rounded over two samples, which keeps it from aliasing.
  float saw(float phase) const {
    const float after = std::max(0.0f, 1 - phase / stride_);
    const float before = std::max(0.0f, 1 - (1 - phase) / stride_);
    return 2 * phase - 1 + after * after - before * before;
  }

  Wave wave_;
  std::minstd_rand random_;
  float phase_ = 0;
  float stride_ = 0;
};

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
 public:
  struct Output {
    float low, band;
  };

  // The tangent shoots up towards half the sample rate, 22050 Hz, and the ceiling stops short of
  // that.
  void tune(float hertz) { gain_ = std::tan(pi * std::min(hertz, highest_hertz) * tick); }

  Output pass(float input) {
    const float band = (band_ + gain_ * (input - low_)) / (1 + gain_ * (gain_ + damping));
    const float low = low_ + gain_ * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    return {low, band};
  }

 private:
  static constexpr float damping = 1.1f;
  float gain_ = 0, band_ = 0, low_ = 0;
};

float ease(float share) {
  share = std::clamp(share, 0.0f, 1.0f);
  return share * share * (3 - 2 * share);
}

float pitch_at(const Layer& layer, float time) {
  // A ratio that fades to 1: with bend 2 and glide 0.1 a note starts an octave up, and is still
  // 1.37 times its pitch after 0.1 seconds.
  const float bend = std::lerp(1.0f, layer.bend, std::exp(-time / layer.glide));
  const float vibrato =
      layer.vibrato / 100 * ease(time / vibrato_onset) * std::sin(2 * pi * vibrato_hertz * time);
  return layer.ratio * bend * (1 + vibrato);
}

void add_layer(Samples& note, const Layer& layer, float hertz, float seconds) {
  const float end = seconds + layer.release;
  const auto count = static_cast<std::size_t>(end * sample_rate);
  note.resize(std::max(note.size(), count));

  Oscillator oscillator(layer.wave, static_cast<unsigned>(hertz * layer.ratio * 1000));
  Filter filter;
  float freshness = 1;  // Falls from 1 to 0 as the note decays.
  for (std::size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) * tick;
    if (i % control_period == 0) {
      const float pitch = hertz * pitch_at(layer, time);
      freshness = std::exp(-std::max(0.0f, time - layer.attack) / layer.decay);
      oscillator.tune(pitch);
      // The cutoff is a multiple of the pitch, so the timbre stays alike from key to key. It opens
      // from dull during the attack and closes again as freshness falls.
      filter.tune(pitch * std::lerp(layer.dull, layer.bright, freshness * ease(time / layer.attack)));
    }
    const Filter::Output filtered = filter.pass(oscillator.next());
    const float tone = layer.wave == Wave::noise ? filtered.band * noise_gain : filtered.low;
    const float body = std::lerp(layer.sustain, 1.0f, freshness);
    note[i] += tone * layer.level * body * ease(time / layer.attack) * ease((end - time) / layer.release);
  }
}

Layer read_layer(const Line& line) {
  constexpr std::size_t columns = 13;
  if (line.size() != columns || !waves.contains(line[1]))
    throw std::runtime_error("a bad layer of " + line[0]);
  // Columns 2 to 12 fill the fields of Layer in the order of their declaration, so the two must
  // change together.
  const auto at = [&](int column) { return number_in(line[column]); };
  return {waves.at(line[1]), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10), at(11), at(12)};
}

}  // namespace

Orchestra read_orchestra(const std::string& text) {
  Orchestra orchestra;
  for (const Line& line : lines_of(text)) orchestra[line[0]].push_back(read_layer(line));
  return orchestra;
}

Samples play(const Instrument& instrument, float hertz, float seconds) {
  Samples note;
  for (const Layer& layer : instrument) add_layer(note, layer, hertz, seconds);
  return note;
}

}  // namespace quorin::art
