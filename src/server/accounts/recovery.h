// One connection's attempt to recover a password.
#pragma once

#include <functional>

#include "protocol/recovery.h"
#include "server/accounts/accounts.h"

namespace quorin::server {

using Mailer = std::function<void(const Account& to, const std::string& letter)>;

// Writes each account's latest letter to "<id>.txt" in `folder`, for the server's owner only.
Mailer mail_folder(const std::string& folder);

class Recovery {
 public:
  Recovery(Accounts& accounts, const Mailer& mail) : accounts_(accounts), mail_(mail) {}

  protocol::reply::FogotResponse answer(const protocol::request::FogotRequest& request, std::int64_t now_ms);
  protocol::reply::FogotCodeResponse answer(const protocol::request::FogotCodeRequest& request,
                                            std::int64_t now_ms);
  protocol::reply::ChangePasswordResponse answer(const protocol::request::ChangePasswordRequest& request,
                                                 std::int64_t now_ms);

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
  std::optional<Attempt> attempt_;
};

// How a reply spells a credential that arrived escaped: `escape` leaves a typed "%" as it is, which the
// client's `unescape` would take for the start of an escape.
std::string echo_of(std::string_view credential);

}  // namespace quorin::server
