// Protected storage for a few named secrets.
#pragma once

#include <functional>
#include <string>

namespace quorin::engine {

// No call waits. Each answer comes from a later `poll`, and the calls are carried out in the order in which
// they were made.
class Secrets {
 public:
  struct Found {
    enum class Kind {
      secret,
      none,
      // The store is known to hold it, but did not give it up: it may be locked, or slow.
      unreadable,
    };
    Kind kind = Kind::none;
    std::string secret;
  };
  enum class Kept {
    safely,
    // Somewhere less safe than the store itself, which did not answer.
    weakly,
    not_at_all,
  };

  virtual ~Secrets() = default;

  virtual void read(const std::string& name, std::function<void(const Found&)> done) = 0;
  virtual void write(const std::string& name, const std::string& secret, std::function<void(Kept)> done) = 0;
  virtual void erase(const std::string& name) = 0;
  // Hands over the answers that have arrived.
  virtual void poll() = 0;
};

}  // namespace quorin::engine
