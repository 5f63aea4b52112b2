// Secrets in the desktop's keyring, with entries of their own for each data folder. Where no keyring answers
// in time they go into sealed files instead. The keyring is asked on a thread of its own: it may take a while
// to unlock, and the game goes on meanwhile.
#pragma once

#include <chrono>
#include <memory>

#include "engine/host/files.h"
#include "engine/host/secrets.h"

namespace quorin::engine::desktop {

class Keyring : public Secrets {
 public:
  // How long the keyring is given before the sealed files are used.
  struct Patience {
    std::chrono::milliseconds promptly{2'000};
    // For a keyring that is known to hold the secret: its owner may have to unlock it first.
    std::chrono::milliseconds patiently{90'000};
  };

  explicit Keyring(const Folder& documents);
  Keyring(const Folder& documents, Patience patience);
  // A write still waiting for the keyring goes into a sealed file; answers not yet handed over are dropped.
  ~Keyring() override;

  void read(const std::string& name, std::function<void(const Found&)> done) override;
  void write(const std::string& name, const std::string& secret, std::function<void(Kept)> done) override;
  void erase(const std::string& name) override;
  void poll() override;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace quorin::engine::desktop
