// The way in: logins, registrations, guests and their conversion, and new passwords after a recovery.
//
// Passwords are hashed and checked by the workers, so a crowd at the door holds up nobody inside; and each
// address waits in a lane of its own, so it holds up at the door only itself.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>

#include "protocol/login.h"
#include "protocol/recovery.h"
#include "server/accounts/tally.h"
#include "server/connections.h"

namespace quorin::server {

struct Realm;

inline constexpr int most_attempts = 20;     // Of logging in or recovering, on one connection.
inline constexpr int most_new_accounts = 2;  // Made on one connection.

// Answers an attempt already counted. The last attempt is still answered: the client waits for that, and then
// connects again.
template <class Reply>
void answer_attempt(Connection& connection, Reply reply) {
  connection.reply(std::move(reply));
  if (connection.attempts >= most_attempts) connection.hang_up();
}

// What the door remembers: failures and new accounts by address and by account, and the password work of
// each connection and each address in turn.
//
// A password is always checked, never refused unheard: its owner may come from anywhere, or share an address
// with others. Guessing only slows the guesser. An address that has failed often, and an address that has
// failed at an account that many have failed at, have their checks taken one at a time at a slow pace, while
// every other address is checked at once. Each connection has one piece of password work under way at a time,
// and each address only a few checks and a few new passwords with the workers, so that what one address
// queues holds up only itself.
class Door {
 public:
  static constexpr std::int64_t slow_ms = 2000;  // Between two slowed checks from one address.
  static constexpr int most_at_once = 4;         // Pieces of work of one lane with the workers.

  // Failed logins, by address and by account.
  Tally failed_by_address{60'000, 10};
  Tally failed_by_login{60'000, 10};
  // Accounts made by an address; and registrations and conversions refused to it, each of which was hashed.
  static constexpr std::size_t most_new_accounts = 30;  // By one address in ten minutes.
  Tally new_accounts{10 * 60'000, most_new_accounts};
  std::map<std::string, int> making;  // New accounts still being hashed, by address.
  Tally refused_accounts{60'000, 10};

  bool slowed(const std::string& address, const std::string& login, std::int64_t now_ms) {
    return failed_by_address.full(address, now_ms) ||
           (failed_by_login.full(login, now_ms) && failed_by_address.recent(address, now_ms) > 0);
  }

  struct Work {
    ConnectionId connection;
    std::function<bool()> slowed;  // Asked when the work comes up.
    std::function<void()> start;
  };
  struct Lane {
    std::deque<Work> waiting;
    int at_workers = 0;
    std::int64_t next_slow_ms = 0;
  };
  std::map<std::string, Lane> lanes;                                          // By address.
  std::map<ConnectionId, std::deque<std::function<void(Connection&)>>> held;  // Behind the work under way.
  std::set<ConnectionId> busy;                                                // With work under way.
  bool opening = false;  // The lanes are being opened; and some work came in meanwhile.
  bool again = false;
};

// Hands the workers what the door's lanes let through by now. Call as the clock moves.
void open_lanes(Realm& realm);

// Answers the login message, in either of its forms, now or once its password is hashed.
void admit(Realm& realm, Connection& connection, const protocol::Message& message);

// Answers with `create_account_response` once the password is hashed.
void convert_guest(Realm& realm, Connection& connection, const protocol::AccountData& data);

// The last step of a recovery, answered once the new password is hashed. It counts as an attempt.
void change_password(Realm& realm, Connection& connection,
                     const protocol::request::ChangePasswordRequest& request);

}  // namespace quorin::server
