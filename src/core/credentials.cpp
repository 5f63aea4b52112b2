#include "core/credentials.h"

#include <utility>

#include "core/config.h"
#include "core/console.h"
#include "core/error_report.h"
#include "core/lib.h"
#include "engine/host/files.h"
#include "engine/host/secrets.h"
#include "protocol/escape.h"

namespace quorin::core {
namespace {

using Found = engine::Secrets::Found;
using Kept = engine::Secrets::Kept;

// One entry holds both, so that a failure can never leave one account's login with another's password.
// Its first line is the length of the login, which may itself hold any character.
const std::string entry = "credentials";

}  // namespace

void Credentials::load_auto_config() {
  ++pending_;
  host_.secrets.read(entry, [this, alive = Lifetime(scope_)](const Found& found) {
    if (!alive.alive()) return;
    unreadable_ = found.kind == Found::Kind::unreadable;
    if (found.kind == Found::Kind::none) take_over_legacy_file();
    if (found.kind == Found::Kind::secret) try {
        const std::size_t login_size = std::stoul(found.secret);
        const std::string pair = found.secret.substr(found.secret.find('\n') + 1);
        password_ = pair.substr(login_size);
        login_ = pair.substr(0, login_size);
      } catch (const std::exception& error) {
        print_r(host_, error.what());
      }
    finish();
  });
}

void Credentials::update_auto_config(const std::string& login, const std::string& password) {
  store(protocol::unescape(login), protocol::unescape(password));
}

void Credentials::store(const std::string& login, const std::string& password) try {
  write(login, password);
} catch (...) {
  errors_.report("update_auto_config");
}

// A pair that is there but cannot be read now is his all the same: a new one must not take its place.
void Credentials::store_if_none(const std::string& login, const std::string& password) {
  when_settled(scope_, [this, login, password] {
    if (!unreadable_ && none()) update_auto_config(login, password);
  });
}

void Credentials::forget() {
  retry_.cancel();
  unkept_ = false;
  host_.secrets.erase(entry);
  login_.clear();
  password_.clear();
  unreadable_ = false;
}

void Credentials::when_settled(Lifetime owner, Action then) {
  if (settled()) return then();
  waiting_.emplace_back(std::move(owner), std::move(then));
}

// The login on the first line, the password on the second. The file goes once its pair is kept.
void Credentials::take_over_legacy_file() try {
  const auto content = host_.files.documents.read(config_.legacy_credentials_file);
  if (!content) return;
  const auto lines = explode("\n", *content + "\n");
  const auto remove = [this] { host_.files.documents.remove(config_.legacy_credentials_file); };
  if (content->empty()) return remove();
  write(lines[0], lines[1], remove);
} catch (const std::exception& error) {
  print_r(host_, error.what());
}

void Credentials::write(const std::string& login, const std::string& password, const Action& then) {
  ++pending_;
  retry_.cancel();
  host_.secrets.write(
      entry, std::to_string(login.size()) + '\n' + login + password,
      [this, alive = Lifetime(scope_), login, password, then](Kept kept) {
        if (!alive.alive()) return;
        // Lost with the game, unless a later try keeps it: Play logs in with it meanwhile.
        login_ = login;
        password_ = password;
        unreadable_ = false;
        if (kept == Kept::not_at_all) {
          if (!std::exchange(unkept_, true)) {
            errors_.send_client_error_to_server("update_auto_config", "the credentials could not be stored");
            not_kept.emit();
          }
          retry_ = scheduler_.after(scope_, retry_period, [this] { write(login_, password_); });
        } else {
          if (then) then();
          if (std::exchange(unkept_, false)) kept_at_last.emit();
        }
        if (kept == Kept::weakly && !std::exchange(told_of_weakness_, true)) kept_weakly.emit();
        finish();
      });
}

// What waits may itself read or write; whatever waits after it waits for that too.
void Credentials::finish() {
  --pending_;
  while (settled() && !waiting_.empty()) {
    auto [owner, then] = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    if (owner.alive()) then();
  }
}

}  // namespace quorin::core
