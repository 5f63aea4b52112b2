// Protected storage for a few named secrets.
#pragma once

#include <optional>
#include <string>

namespace quorin::engine {

class Secrets {
 public:
  virtual ~Secrets() = default;

  // Nothing when there is no such secret or it cannot be read.
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Throws when the secret cannot be kept.
  virtual void write(const std::string& name, const std::string& secret) = 0;
  virtual void erase(const std::string& name) = 0;
};

}  // namespace quorin::engine
