// The login and password with which Play logs in, kept in the platform's protected storage.
#pragma once

#include <string>

#include "engine/host/host.h"

namespace quorin::core {

struct Config;
class ErrorReport;

class Credentials {
 public:
  Credentials(const engine::Host& host, const Config& config, ErrorReport& errors)
      : host_(host), config_(config), errors_(errors) {}

  // Reads the stored pair; when there is none, takes over the plain file of an early version.
  void load_auto_config();

  // Stores a pair as the server sends it: escaped.
  void update_auto_config(const std::string& login, const std::string& password);
  // Stores a pair as it was typed.
  void store(const std::string& login, const std::string& password);
  void forget();

  // As plain text; empty when absent.
  const std::string& auto_login() const { return login_; }
  const std::string& auto_pass() const { return password_; }
  bool complete() const { return !login_.empty() && !password_.empty(); }
  bool none() const { return login_.empty() && password_.empty(); }

 private:
  void take_over_legacy_file();
  void write(const std::string& login, const std::string& password);

  engine::Host host_;
  const Config& config_;
  ErrorReport& errors_;
  std::string login_;
  std::string password_;
};

}  // namespace quorin::core
