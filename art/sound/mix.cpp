/*
 * Mixes the notes of a score into one or two channels and turns those into finished sound. The
 * voices are added first; then come the room, the folding of a loop's tail onto its start, a
 * single gain for both channels, and the trimming of a sound that does not loop. The order
 * matters: the echoes must be there before the tail is folded, and the gain must be measured on
 * the final peaks.
 */
#include "sound/mix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace quorin::art {
namespace {

using Channels = std::vector<Samples>;

constexpr float common_loudness = -21;  // Decibels below full scale, over a sound's loudest stretch.
constexpr std::size_t loudness_window = sample_rate / 5;
constexpr float bass_cut = 0.02f;  // The ear discounts what lies below some 140 Hz, and so does the measure.
constexpr float inaudible = 0.001f;

constexpr std::array<std::size_t, 6> echo_delays = {1301, 1523, 1747, 1949, 2153, 2381};
constexpr std::array<std::size_t, 3> diffusion_delays = {601, 263, 113};
constexpr std::size_t stereo_spread = 37;
// Room for some 37 trips of the longest echo delay, after which a feedback of 0.78 has left about
// 0.0001 of the sound.
constexpr std::size_t echo_tail = std::size_t{2} * sample_rate;
constexpr float echo_feedback = 0.78f;
constexpr float echo_brightness = 0.45f;
constexpr float diffusion = 0.6f;

float hertz_of(int key) {
  return 440 * std::exp2(static_cast<float>(key - 69) / 12);
}

std::size_t samples_in(int steps, const Score& score) {
  // Positions are counted from the start of the score and rounded once, so no error builds up from
  // note to note. A step of 0.05 seconds is 2205 samples, and three are 6615.
  return std::lround(static_cast<double>(steps) * score.step * sample_rate);
}

void add(Samples& track, const Samples& part, std::size_t start, float gain) {
  track.resize(std::max(track.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) track[start + i] += part[i] * gain;
}

void add_voice(Channels& channels, const Voice& voice, const Instrument& instrument, const Score& score) {
  const float angle = (voice.pan + 1) * std::numbers::pi_v<float> / 4;
  // The squares of the shares add up to 1, so a voice keeps its power wherever it is panned: 0.71
  // on each side at pan 0, 1 and 0 at pan -1.
  const std::array shares = {std::cos(angle), std::sin(angle)};
  std::map<std::pair<int, int>, Samples> played;  // A tune has few different notes.
  for (const Note& note : voice.notes) {
    // Force is no part of the key, because it is applied as a gain below.
    Samples& samples = played[{note.key, note.length}];
    if (samples.empty())
      samples = play(instrument, hertz_of(note.key), static_cast<float>(note.length) * score.step);
    for (std::size_t side = 0; side < channels.size(); ++side) {
      add(channels[side], samples, samples_in(note.start, score), voice.level * note.force * shares[side]);
    }
  }
}

// The sound thrown to and fro between two walls, duller each time.
Samples echoes_of(const Samples& dry, std::size_t delay) {
  Samples echoes(dry.size());
  float dulled = 0;
  for (std::size_t i = delay; i < dry.size(); ++i) {
    dulled += (dry[i - delay] + echoes[i - delay] * echo_feedback - dulled) * echo_brightness;
    if (std::abs(dulled) < inaudible * inaudible) dulled = 0;  // Denormal numbers are slow.
    echoes[i] = dulled;
  }
  return echoes;
}

// Smears each echo in time without colouring it.
void diffuse(Samples& samples, std::size_t delay) {
  const Samples input = samples;
  for (std::size_t i = delay; i < input.size(); ++i) {
    // The copy supplies the old input while `samples` already holds new output. What lies before
    // `delay` is left alone, and is silent here, since the shortest echo comes later than the
    // longest of these delays.
    samples[i] = input[i - delay] + diffusion * (samples[i - delay] - input[i]);
  }
}

void add_room(Samples& track, float share, std::size_t spread) {
  // Lengthened first, because echoes_of returns just as many samples as it is given.
  track.resize(track.size() + echo_tail);
  Samples wet;
  for (const std::size_t delay : echo_delays)
    add(wet, echoes_of(track, delay + spread), 0, 1.0f / echo_delays.size());
  for (const std::size_t delay : diffusion_delays) diffuse(wet, delay + spread);
  add(track, wet, 0, share);
}

void wrap_around(Samples& track, std::size_t length) {
  // Needs a length above 0. With a length of 100, sample 250 is added to sample 50.
  for (std::size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
  track.resize(length);
}

// The root mean square of the loudest stretch.
float loudness_of(const Samples& track) {
  std::vector<double> energy_before = {0};
  float bass = 0;
  double loudest = 0;
  for (const float sample : track) {
    bass += (sample - bass) * bass_cut;
    energy_before.push_back(energy_before.back() + (sample - bass) * (sample - bass));
    const std::size_t end = energy_before.size() - 1;
    // Running totals make the energy of a stretch one subtraction, however long the window is.
    loudest = std::max(loudest, energy_before[end] - energy_before[end - std::min(end, loudness_window)]);
  }
  return static_cast<float>(std::sqrt(loudest / loudness_window));
}

float gain_for(const Channels& channels, float decibels) {
  float loudness = inaudible;
  float peak = inaudible;
  for (const Samples& track : channels) {
    loudness = std::max(loudness, loudness_of(track));
    for (const float sample : track) peak = std::max(peak, std::abs(sample));
  }
  // The peak limit wins over the wanted loudness. At -21 decibels, a loudness of 0.05 asks for a
  // gain of 1.78, but a peak of 0.5 allows 1.2.
  return std::min(std::pow(10.0f, decibels / 20) / loudness, peak_limit / peak);
}

Pcm interleave(const Channels& channels, float gain) {
  Pcm pcm{{}, static_cast<int>(channels.size()), sample_rate};
  for (std::size_t i = 0; i < channels[0].size(); ++i) {
    for (const Samples& track : channels) pcm.samples.push_back(track[i] * gain);
  }
  return pcm;
}

void trim_silence(Pcm& pcm) {
  Samples& samples = pcm.samples;
  while (!samples.empty() && std::abs(samples.back()) < inaudible) samples.pop_back();
  // Samples were dropped one by one, which can end between two channels; this cuts back to a whole
  // frame.
  samples.resize(samples.size() - samples.size() % pcm.channels);
}

}  // namespace

Pcm perform(const Score& score, const Orchestra& orchestra) {
  const bool stereo = std::ranges::any_of(score.voices, [](const Voice& voice) { return voice.pan != 0; });
  Channels channels(stereo ? 2 : 1);
  for (const Voice& voice : score.voices) {
    const auto instrument = orchestra.find(voice.instrument);
    if (instrument == orchestra.end())
      throw std::runtime_error("there is no instrument named " + voice.instrument);
    add_voice(channels, voice, instrument->second, score);
  }

  const std::size_t loop = samples_in(score.bar * score.bars, score);
  for (std::size_t side = 0; side < channels.size(); ++side) {
    add_room(channels[side], score.room, side * stereo_spread);
    if (loop > 0) wrap_around(channels[side], loop);
  }

  Pcm pcm = interleave(channels, gain_for(channels, common_loudness + score.gain));
  if (loop == 0) trim_silence(pcm);
  return pcm;
}

}  // namespace quorin::art
