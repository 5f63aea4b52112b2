// What the fuzzers do with one input. Each starts afresh, so an input that fails does so again.
#pragma once

#include "faults/choices.h"

namespace quorin::test {

// The start screen, the hub, the editor, the shop, a battle and the tutorial.
inline constexpr std::size_t fuzzed_screens = 6;

// Sends spoilt replies to a client on the screen that the first choice names, with a touch now and then.
// Reports are expected; throws if a reset does not lead back to the start screen.
void fuzz_client(Choices choices);

// Sends spoilt requests from two players. Throws if a third is disturbed.
void fuzz_server(Choices choices);

}  // namespace quorin::test
