// Secrets in the desktop's keyring, with entries of their own for each data folder. Where no keyring answers
// promptly they go into sealed files instead.
#pragma once

#include <chrono>

#include "engine/desktop/sealed_files.h"

namespace quorin::engine::desktop {

class Keyring : public Secrets {
 public:
  explicit Keyring(const Folder& documents);

  std::optional<std::string> read(const std::string& name) override;
  void write(const std::string& name, const std::string& secret) override;
  void erase(const std::string& name) override;

 private:
  std::chrono::seconds patience(const std::string& name) const;

  Folder folder_;
  SealedFiles fallback_;
  bool answers_;  // False for the rest of the run after one failure, so that the game waits only once.
};

}  // namespace quorin::engine::desktop
