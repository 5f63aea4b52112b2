// The way in: logins, registrations, guests and their conversion, and new passwords after a recovery.
//
// Passwords are hashed and checked by the workers, so a crowd at the door holds up nobody inside; and failed
// logins are counted by address and by account, so it holds up at the door only itself.
#pragma once

#include <deque>
#include <map>

#include "protocol/login.h"
#include "protocol/recovery.h"
#include "server/connections.h"

namespace quorin::server {

struct Realm;

inline constexpr int most_attempts = 20;  // Of logging in or recovering, on one connection.

// Answers an attempt already counted. The last attempt is still answered: the client waits for that, and then
// connects again.
template <class Reply>
void answer_attempt(Connection& connection, Reply reply) {
  connection.reply(std::move(reply));
  if (connection.attempts >= most_attempts) connection.hang_up();
}

class FailedLogins {
 public:
  static constexpr std::int64_t window_ms = 60'000;
  static constexpr std::size_t most = 10;  // For one address, or one account, in the window.

  // Whether a password from that address for that login may be checked now. Each check counts as failed
  // until it has succeeded. A crowd guessing at an account does not keep out its owner, from the address
  // that he last came from.
  bool may_try(const std::string& address, const std::string& login, std::int64_t now_ms);
  void count(const std::string& address, const std::string& login, std::int64_t now_ms);
  void succeeded(const std::string& address, const std::string& login);
  void trust(const std::string& address, const std::string& login) { trusted_[login] = address; }

 private:
  using Times = std::deque<std::int64_t>;
  std::map<std::string, Times> by_address_;
  std::map<std::string, Times> by_login_;
  std::map<std::string, std::string> trusted_;  // By login.
};

// Answers the login message, in either of its forms, now or once its password is hashed.
void admit(Realm& realm, Connection& connection, const protocol::Message& message);

// Answers with `create_account_response` once the password is hashed.
void convert_guest(Realm& realm, Connection& connection, const protocol::AccountData& data);

// The last step of a recovery, answered once the new password is hashed. It counts as an attempt.
void change_password(Realm& realm, Connection& connection,
                     const protocol::request::ChangePasswordRequest& request);

}  // namespace quorin::server
