// Attacks on the way in of a running `quorin-server`, each from addresses of its own, while bystanders on
// other addresses play and log in and are measured.
#pragma once

#include <cstdint>
#include <string>

namespace quorin::load {

struct Target {
  std::string host = "127.0.0.1";
  std::uint16_t port = 21089;
  int server_pid = 0;    // For its memory; none when 0.
  std::string data_dir;  // The server's, for the letters it mails.
};

// The attacks by name, for the command line's help.
inline constexpr const char* attacks = "guests, guessing, shared, recovery, registrations, recoverers";

// Runs the attack of that name and prints what the bystanders saw; the exit code.
int attack(const std::string& name, const Target& target);

}  // namespace quorin::load
