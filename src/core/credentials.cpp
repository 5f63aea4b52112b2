#include "core/credentials.h"

#include "core/config.h"
#include "core/console.h"
#include "core/error_report.h"
#include "core/lib.h"
#include "engine/host/files.h"
#include "engine/host/secrets.h"
#include "protocol/escape.h"

namespace quorin::core {
namespace {

// One entry holds both, so that a failure can never leave one account's login with another's password.
// Its first line is the length of the login, which may itself hold any character.
const std::string entry = "credentials";

}  // namespace

void Credentials::load_auto_config() try {
  const auto stored = host_.secrets.read(entry);
  if (!stored) return take_over_legacy_file();
  const std::size_t login_size = std::stoul(*stored);
  const std::string pair = stored->substr(stored->find('\n') + 1);
  password_ = pair.substr(login_size);
  login_ = pair.substr(0, login_size);
} catch (const std::exception& error) {
  print_r(host_, error.what());
}

void Credentials::update_auto_config(const std::string& login, const std::string& password) {
  store(protocol::unescape(login), protocol::unescape(password));
}

void Credentials::store(const std::string& login, const std::string& password) try {
  write(login, password);
} catch (...) {
  errors_.report("update_auto_config");
}

void Credentials::forget() {
  host_.secrets.erase(entry);
  login_.clear();
  password_.clear();
}

// The login on the first line, the password on the second.
void Credentials::take_over_legacy_file() {
  const auto content = host_.files.documents.read(config_.legacy_credentials_file);
  if (!content) return;
  const auto lines = explode("\n", *content + "\n");
  if (!content->empty()) write(lines[0], lines[1]);
  host_.files.documents.remove(config_.legacy_credentials_file);
}

void Credentials::write(const std::string& login, const std::string& password) {
  host_.secrets.write(entry, std::to_string(login.size()) + '\n' + login + password);
  login_ = login;
  password_ = password;
}

}  // namespace quorin::core
