// Nothing outlives its owner: whatever calls back later is given the Lifetime of the thing it calls.
#pragma once

#include <memory>

namespace quorin::engine {

// Tells whether a Scope still lasts. A default one has ended.
class Lifetime {
 public:
  Lifetime() = default;
  bool alive() const { return !token_.expired(); }

 private:
  friend class Scope;
  explicit Lifetime(const std::shared_ptr<char>& token) : token_(token) {}

  std::weak_ptr<char> token_;
};

// An owner of timers, transitions and listeners: they stop the moment it ends or is destroyed.
class Scope {
 public:
  Scope() = default;
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  operator Lifetime() const { return Lifetime(token_); }
  bool alive() const { return token_ != nullptr; }

  // For good: what is started in it afterwards never runs.
  void end() { token_.reset(); }
  // Cancels everything started so far, and goes on.
  void renew() { token_ = std::make_shared<char>(); }

 private:
  std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace quorin::engine
