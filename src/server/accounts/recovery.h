// One connection's attempt to recover a password.
#pragma once

#include <functional>
#include <map>

#include "protocol/recovery.h"
#include "server/accounts/accounts.h"

namespace quorin::server {

using Mailer = std::function<void(const Account& to, const std::string& letter)>;

// Writes each account's latest letter to "<id>.txt" in `folder`, for the server's owner only.
Mailer mail_folder(const std::string& folder);

// The wrong codes given for each account, on whichever connections. Asking for code after code must not buy
// guess after guess.
class WrongGuesses {
 public:
  void count(int user_id, std::int64_t now_ms);
  bool too_many(int user_id, std::int64_t now_ms) const;

 private:
  struct Run {
    int guesses = 0;
    std::int64_t forgotten_ms = 0;
  };

  std::map<int, Run> runs_;
};

class Recovery {
 public:
  Recovery(Accounts& accounts, const Mailer& mail, WrongGuesses& wrong_guesses)
      : accounts_(accounts), mail_(mail), wrong_guesses_(wrong_guesses) {}

  protocol::reply::FogotResponse answer(const protocol::request::FogotRequest& request, std::int64_t now_ms);
  protocol::reply::FogotCodeResponse answer(const protocol::request::FogotCodeRequest& request,
                                            std::int64_t now_ms);
  // Whether the new password may be hashed, to be set by `change` once it has been.
  bool may_change(const protocol::request::ChangePasswordRequest& request, std::int64_t now_ms);
  protocol::reply::ChangePasswordResponse change(const protocol::request::ChangePasswordRequest& request,
                                                 const std::string& password_hash, std::int64_t now_ms);

  // Whether a code sent for this connection is still good.
  bool under_way(std::int64_t now_ms) const { return attempt_ && now_ms < attempt_->expires_ms; }

 private:
  struct Attempt {
    int user_id;
    std::string code;
    std::int64_t expires_ms;
    int tries_left;
    bool proven = false;
  };

  Attempt* attempt_for(int user_id, std::int64_t now_ms);

  Accounts& accounts_;
  const Mailer& mail_;
  WrongGuesses& wrong_guesses_;
  std::optional<Attempt> attempt_;
};

// How a reply spells a credential that arrived escaped: `escape` leaves a typed "%" as it is, which the
// client's `unescape` would take for the start of an escape. Control characters cannot be typed, so a "%00"
// is three characters too.
std::string echo_of(std::string_view credential);

}  // namespace quorin::server
