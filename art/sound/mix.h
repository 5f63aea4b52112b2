// Performs a score: its voices are mixed, given a room and brought to the common loudness.
#pragma once

#include "baker/mp3.h"
#include "sound/instrument.h"
#include "sound/score.h"

namespace quorin::art {

// No sample goes beyond this, which leaves room for the encoder's overshoot and for sounds that coincide.
inline constexpr float peak_limit = 0.6f;

// Stereo if any voice is panned. A loop is exactly its bars long, and what rings past its end is heard at
// its start.
Pcm perform(const Score& score, const Orchestra& orchestra);

}  // namespace quorin::art
