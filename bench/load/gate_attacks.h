// Attacks on the way in of a running `quorin-server`, each from addresses of its own, while bystanders on
// other addresses play and log in and are measured.
#pragma once

#include <string>

#include "load/raw.h"

namespace quorin::load {

// The attacks by name, for the command line's help.
inline constexpr const char* attacks = "guests, guessing, shared, recovery, registrations, recoverers";

// Runs the attack of that name and prints what the bystanders saw; the exit code.
int attack(const std::string& name, const Target& target);

}  // namespace quorin::load
