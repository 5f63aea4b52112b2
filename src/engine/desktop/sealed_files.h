// Secrets in owner-only files, sealed with a key bound to this machine and user. A copied file is useless
// elsewhere, but any program of the same user could work the key out: this is weaker than a keyring.
#pragma once

#include <optional>

#include "engine/host/files.h"

namespace quorin::engine::desktop {

class SealedFiles {
 public:
  explicit SealedFiles(Folder folder) : folder_(std::move(folder)) {}

  // Nothing when there is no such file, or it has been tampered with.
  std::optional<std::string> read(const std::string& name) const;
  // Throws when it cannot be written.
  void write(const std::string& name, const std::string& secret) const;
  void erase(const std::string& name) const;

 private:
  Folder folder_;
};

}  // namespace quorin::engine::desktop
