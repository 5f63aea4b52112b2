/*
 * Keeps named secrets in files encrypted with libsodium's secretbox, under a key that
 * machine_key() gives for the file's name. write() and read() must agree on that name and on the
 * layout, or the box will not open. A file that is absent, too short or fails authentication reads
 * as nothing.
 */
#include "engine/desktop/sealed_files.h"

#include <sodium.h>

#include "engine/desktop/machine_key.h"

namespace quorin::engine::desktop {
namespace {

// A file is a random nonce followed by the box.
constexpr std::size_t nonce_size = crypto_secretbox_NONCEBYTES;
// A secret of 100 bytes makes a file of 140: 24 for the nonce and 16 for the MAC.
constexpr std::size_t overhead = nonce_size + crypto_secretbox_MACBYTES;

std::string file_of(const std::string& name) {
  return name + ".sealed";
}

unsigned char* bytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::optional<std::string> SealedFiles::read(const std::string& name) const {
  auto sealed = folder_.read(file_of(name));
  // A shorter file would make the unsigned subtraction below wrap around.
  if (!sealed || sealed->size() < overhead) return std::nullopt;
  std::string secret(sealed->size() - overhead, '\0');
  const int failed =
      crypto_secretbox_open_easy(bytes(secret), bytes(*sealed) + nonce_size, sealed->size() - nonce_size,
                                 bytes(*sealed), machine_key(file_of(name)).data());
  return failed ? std::nullopt : std::optional(secret);
}

void SealedFiles::write(const std::string& name, const std::string& secret) const {
  const auto key = machine_key(file_of(name));
  std::string sealed(overhead + secret.size(), '\0');
  // A nonce must not serve twice under one key, so each write draws a new one.
  randombytes_buf(bytes(sealed), nonce_size);
  crypto_secretbox_easy(bytes(sealed) + nonce_size, reinterpret_cast<const unsigned char*>(secret.data()),
                        secret.size(), bytes(sealed), key.data());
  folder_.write(file_of(name), sealed);
}

void SealedFiles::erase(const std::string& name) const {
  folder_.remove(file_of(name));
}

}  // namespace quorin::engine::desktop
