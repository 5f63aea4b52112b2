// Secrets in owner-only files, sealed with a key bound to this machine and user. A copied file is useless
// elsewhere, but any program of the same user could work the key out: this is weaker than a keyring.
#pragma once

#include "engine/host/files.h"
#include "engine/host/secrets.h"

namespace quorin::engine::desktop {

class SealedFiles : public Secrets {
 public:
  explicit SealedFiles(Folder folder) : folder_(std::move(folder)) {}

  std::optional<std::string> read(const std::string& name) override;
  void write(const std::string& name, const std::string& secret) override;
  void erase(const std::string& name) override;

 private:
  Folder folder_;
};

}  // namespace quorin::engine::desktop
