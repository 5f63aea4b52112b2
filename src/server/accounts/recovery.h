// Recovering a password: the codes mailed to each account, and one connection's steps with them.
#pragma once

#include <functional>
#include <map>

#include "protocol/recovery.h"
#include "server/accounts/accounts.h"
#include "server/accounts/tally.h"

namespace quorin::server {

// Sends an account the letters that still hold a good code, the newest last.
using Mailer = std::function<void(const Account& to, const std::vector<std::string>& letters)>;

// Writes each account's letters to "<id>.txt" in `folder`, for the server's owner only.
Mailer mail_folder(const std::string& folder);

// The codes mailed to each account. Each is good for its own life beside the others, so that a code that
// somebody else asks for never spoils the one in the owner's letter; and wrong codes are counted by the
// address that gives them, so that guessing shuts out only the guesser.
class RecoveryCodes {
 public:
  static constexpr std::int64_t life_ms = std::int64_t{15} * 60 * 1000;
  static constexpr std::size_t most_codes = 5;  // Good at once for one account: the letters stay few.

  RecoveryCodes(const Mailer& mail) : mail_(mail) {}

  // Mails a new code, unless the account has as many good ones as it may: its letters hold them.
  void send(const Account& to, std::int64_t now_ms);
  // Whether the code is good for the account. A code proves once.
  bool take(int user_id, const std::string& code, std::int64_t now_ms);
  // Once the password has changed, no code is good any more.
  void forget(int user_id) { codes_.erase(user_id); }

  void count_wrong(const std::string& address, std::int64_t now_ms) { wrong_.count(address, now_ms); }
  bool too_many_wrong(const std::string& address, std::int64_t now_ms) {
    return wrong_.full(address, now_ms);
  }

 private:
  struct Code {
    std::string code;
    std::int64_t expires_ms;
  };

  std::vector<Code>& good(int user_id, std::int64_t now_ms);

  const Mailer& mail_;
  std::map<int, std::vector<Code>> codes_;
  Tally wrong_{life_ms, 10};
};

class Recovery {
 public:
  Recovery(Accounts& accounts, RecoveryCodes& codes, std::string address)
      : accounts_(accounts), codes_(codes), address_(std::move(address)) {}

  protocol::reply::FogotResponse answer(const protocol::request::FogotRequest& request, std::int64_t now_ms);
  protocol::reply::FogotCodeResponse answer(const protocol::request::FogotCodeRequest& request,
                                            std::int64_t now_ms);
  // Whether the new password may be hashed, to be set by `change` once it has been.
  bool may_change(const protocol::request::ChangePasswordRequest& request, std::int64_t now_ms);
  protocol::reply::ChangePasswordResponse change(const protocol::request::ChangePasswordRequest& request,
                                                 const std::string& password_hash, std::int64_t now_ms);

  // Whether a code has been asked for or given on this connection.
  bool under_way() const { return under_way_; }

 private:
  struct Proof {
    int user_id;
    std::int64_t expires_ms;
  };

  Accounts& accounts_;
  RecoveryCodes& codes_;
  std::string address_;
  bool under_way_ = false;
  int tries_left_ = 3;  // Wrong codes on this connection.
  std::optional<Proof> proven_;
};

// How a reply spells a credential that arrived escaped: `escape` leaves a typed "%" as it is, which the
// client's `unescape` would take for the start of an escape. Control characters cannot be typed, so a "%00"
// is three characters too.
std::string echo_of(std::string_view credential);

}  // namespace quorin::server
