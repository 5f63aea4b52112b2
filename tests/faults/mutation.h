// Ways to spoil a sound message.
#pragma once

#include <vector>

#include "faults/choices.h"

namespace quorin::test {

// `json` with up to three values replaced, removed or repeated.
std::string mutated(const std::string& json, Choices& choices);

// The bytes to put on the wire next: mostly a frame around a mutated sample, now and then noise.
std::string next_bytes(const std::vector<std::string>& samples, Choices& choices);

std::vector<std::uint8_t> random_bytes(std::uint64_t seed, std::size_t count);

}  // namespace quorin::test
