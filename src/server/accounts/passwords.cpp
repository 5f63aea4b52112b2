/*
 * Hashes and checks passwords and draws random secrets with libsodium, which each public function
 * first makes sure is initialized.
 */
#include "server/accounts/passwords.h"

#include <fmt/core.h>
#include <sodium.h>

#include <stdexcept>

namespace quorin::server {
namespace {

void start_sodium() {
  // A repeated call returns 1, so only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

}  // namespace

std::string hash_password(const std::string& password, Hashing hashing) {
  start_sodium();
  const bool strong = hashing == Hashing::strong;
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(),
                        strong ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                        strong ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0) {
    throw std::runtime_error("cannot hash a password");
  }
  // The text holds its own salt and cost limits, so `password_matches` needs nothing else, and
  // hashing the same password twice gives different texts.
  return hash;
}

bool password_matches(const std::string& hash, const std::string& password) {
  start_sodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string random_password() {
  start_sodium();
  // Padding each 32-bit draw to eight digits keeps the length at 24.
  return fmt::format("{:08x}{:08x}{:08x}", randombytes_random(), randombytes_random(), randombytes_random());
}

std::string random_code() {
  start_sodium();
  // The draw is even over 0 to 999999, and 42 becomes "000042".
  return fmt::format("{:06}", randombytes_uniform(1'000'000));
}

}  // namespace quorin::server
