// The player's two settings, each kept in a small text file in the documents folder.
#pragma once

#include <string>

#include "engine/host/host.h"

namespace quorin::core {

class Settings {
 public:
  // Reads both files, and creates those that are missing.
  explicit Settings(const engine::Host& host);

  // The master volume, 0 to 100.
  int VOLUME() const { return volume_; }
  // "en" or "ru".
  const std::string& LANG() const { return language_; }

  void set_volume(int volume);
  // Rewrites the volume file, if it exists. Throws when it cannot.
  void save_volume() const;
  // Throws when the file cannot be written, and the language then stays as it is.
  void set_language(const std::string& language);

 private:
  std::string read_or_create(const char* file, const std::string& initial) const;

  engine::Host host_;
  int volume_;
  std::string language_;
};

}  // namespace quorin::core
