// Password hashes, and the secrets that the server makes up.
#pragma once

#include <string>

namespace quorin::server {

enum class Hashing { strong, quick };  // Quick is for tests.

std::string hash_password(const std::string& password, Hashing hashing);
bool password_matches(const std::string& hash, const std::string& password);

// From the system's random source, never from the game's seed.
std::string random_password();
std::string random_code();

}  // namespace quorin::server
