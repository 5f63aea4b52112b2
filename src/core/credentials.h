// The login and password with which Play logs in, kept in the platform's protected storage.
#pragma once

#include <string>

#include "core/vocabulary.h"
#include "engine/host/host.h"

namespace quorin::core {

struct Config;
class ErrorReport;

// The storage answers later, so the pair in memory changes only once it has: what Play uses is what is kept.
class Credentials {
 public:
  // A pair that cannot be stored is written again on `scheduler`'s clock until it is kept.
  Credentials(const engine::Host& host, engine::Scheduler& scheduler, const Config& config,
              ErrorReport& errors)
      : host_(host), scheduler_(scheduler), config_(config), errors_(errors) {}

  static constexpr Millis retry_period = 30'000;

  // Reads the stored pair; when there is none, takes over the plain file of an early version.
  void load_auto_config();

  // Stores a pair as the server sends it: escaped.
  void update_auto_config(const std::string& login, const std::string& password);
  // Stores a pair as it was typed.
  void store(const std::string& login, const std::string& password);
  // The pair of a new guest, escaped, stored only when the storage is known to hold none.
  void store_if_none(const std::string& login, const std::string& password);
  void forget();

  // Runs `then` once nothing is being read or written: at once, or at a later frame.
  void when_settled(Lifetime owner, Action then);
  bool settled() const { return pending_ == 0; }
  // The storage holds a pair that it would not give up: it may be locked. Reading again may help.
  bool unreadable() const { return unreadable_; }
  // The player gives that pair up: the next guest's takes its place.
  void leave_unreadable() { unreadable_ = false; }

  // As plain text; empty when absent.
  const std::string& auto_login() const { return login_; }
  const std::string& auto_pass() const { return password_; }
  bool complete() const { return !login_.empty() && !password_.empty(); }
  bool none() const { return login_.empty() && password_.empty(); }

  // Heard the first time in a run that a pair is kept in a weaker form than the protected storage.
  Signal<void()> kept_weakly;
  // Heard when a pair could not be stored at all, where the last one could; and when one is stored after
  // that. Meanwhile the pair is held for this run, and written again every `retry_period`.
  Signal<void()> not_kept;
  Signal<void()> kept_at_last;

 private:
  void take_over_legacy_file();
  void write(const std::string& login, const std::string& password, const Action& then = {});
  void finish();

  engine::Host host_;
  engine::Scheduler& scheduler_;
  const Config& config_;
  ErrorReport& errors_;
  std::string login_;
  std::string password_;
  bool unreadable_ = false;
  bool told_of_weakness_ = false;
  bool unkept_ = false;
  Task retry_;
  int pending_ = 0;
  std::vector<std::pair<Lifetime, Action>> waiting_;
  Scope scope_;
};

}  // namespace quorin::core
