/*
 * Derives a 32-byte key by hashing the purpose, the user's number and the machine's id into one
 * value.
 */
#include "engine/desktop/machine_key.h"

#include <fmt/core.h>
#include <sodium.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/host/files.h"

namespace quorin::engine::desktop {
namespace {

std::string machine_id() {
  const Folder root("");
  for (const char* path : {"etc/machine-id", "var/lib/dbus/machine-id", "proc/sys/kernel/hostname"}) {
    // The first source that is not empty wins; with none, the key depends on purpose and user
    // alone.
    if (auto id = root.read(path); id && !id->empty()) return *id;
  }
  return {};
}

}  // namespace

std::array<unsigned char, 32> machine_key(std::string_view purpose) {
  // A result of 1 means already initialised, so just negative values are failures.
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
  // Any change to this text changes the keys, and with them the device id.
  const std::string seed = fmt::format("quorin/{}/{}/{}", purpose, getuid(), machine_id());
  std::array<unsigned char, 32> key{};
  crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char*>(seed.data()), seed.size(),
                     nullptr, 0);
  return key;
}

}  // namespace quorin::engine::desktop
