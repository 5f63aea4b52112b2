/*
 * Leads a player from a lost password to a new one. The first `answer` has a code mailed, the
 * second trades a good code for a proof, and `change` spends the proof to store the new hash.
 * `RecoveryCodes` keeps the codes by account and the wrong tries by address, while a `Recovery`
 * keeps its own proof and remaining tries.
 */
#include "server/accounts/recovery.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "protocol/escape.h"

namespace quorin::server {
namespace reply = protocol::reply;
namespace request = protocol::request;

Mailer mail_folder(const std::string& folder) {
  return [folder](const Account& to, const std::vector<std::string>& letters) {
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    // Opening the file empties it, so `letters` has to bring the earlier codes that are still good
    // along with the new one.
    std::ofstream file(fmt::format("{}/{}.txt", folder, to.id));
    for (const std::string& letter : letters) file << "To: " << to.login << "\n\n" << letter << '\n';
    // The flush forces buffered text out, so that a failed write is noticed here and not lost when
    // the file closes.
    if (!(file << std::flush)) throw std::runtime_error("cannot write a letter");
  };
}

void RecoveryCodes::send(const Account& to, std::int64_t now_ms) {
  // Sweeps out the accounts whose codes have all expired, so that the map does not keep an entry
  // for each one that ever asked.
  for (auto account = codes_.begin(); account != codes_.end();)
    account = good(account->first, now_ms).empty() ? codes_.erase(account) : std::next(account);
  std::vector<Code>& codes = codes_[to.id];
  if (codes.size() >= most_codes) return;
  codes.push_back({random_code(), now_ms + life_ms});
  std::vector<std::string> letters;
  for (const Code& code : codes) letters.push_back("Your Quorin recovery code is " + code.code);
  mail_(to, letters);
}

bool RecoveryCodes::take(int user_id, const std::string& code, std::int64_t now_ms) {
  std::vector<Code>& codes = good(user_id, now_ms);
  // `good` has already dropped the expired codes, so a match here is still in its time.
  const auto found = std::ranges::find(codes, code, &Code::code);
  if (found == codes.end()) return false;
  codes.erase(found);
  return true;
}

std::vector<RecoveryCodes::Code>& RecoveryCodes::good(int user_id, std::int64_t now_ms) {
  // An account without codes gets an empty entry here, which gives callers a list to refer to; the
  // sweep in `send` removes it later.
  std::vector<Code>& codes = codes_[user_id];
  std::erase_if(codes, [&](const Code& code) { return code.expires_ms <= now_ms; });
  return codes;
}

reply::FogotResponse Recovery::answer(const request::FogotRequest& request, std::int64_t now_ms) {
  // Logins are stored escaped, so the requested one is escaped before the lookup.
  const auto id = accounts_.id_of(protocol::escape(request.login));
  // A guest has no address to write to.
  if (!id || accounts_.get(*id).guest) return {.error = "login"};
  under_way_ = true;
  codes_.send(accounts_.get(*id), now_ms);
  return {true, *id};
}

// A code mailed to the account is good on any connection: its owner may have lost the one he asked on.
reply::FogotCodeResponse Recovery::answer(const request::FogotCodeRequest& request, std::int64_t now_ms) {
  // Two limits apply: three wrong codes on this connection, and ten from its address within a
  // quarter of an hour. A request refused here is not counted again.
  if (tries_left_ == 0 || codes_.too_many_wrong(address_, now_ms)) return {};
  under_way_ = true;
  if (codes_.take(request.user_id, request.code, now_ms)) {
    // The proof holds for this account only and has its own 15 minutes, counted from now and not
    // from the mailing.
    proven_ = Proof{request.user_id, now_ms + RecoveryCodes::life_ms};
    return {true, request.user_id};
  }
  codes_.count_wrong(address_, now_ms);
  --tries_left_;
  return {};
}

bool Recovery::may_change(const request::ChangePasswordRequest& request, std::int64_t now_ms) {
  return proven_ && proven_->user_id == request.user_id && now_ms < proven_->expires_ms &&
         request.pwd == request.pwd2 && Accounts::fit(request.pwd);
}

// The proof is looked at again: another change on this connection may have been made while this one was
// being hashed.
reply::ChangePasswordResponse Recovery::change(const request::ChangePasswordRequest& request,
                                               const std::string& password_hash, std::int64_t now_ms) {
  if (!may_change(request, now_ms) || !accounts_.set_password_hash(request.user_id, password_hash)) return {};
  // Reached only once the hash is stored. The proof and the account's other codes go together, so
  // a further change needs a newly mailed code.
  proven_.reset();
  codes_.forget(request.user_id);
  return {true, echo_of(request.pwd)};
}

std::string echo_of(std::string_view credential) {
  std::string echo;
  for (std::size_t at = 0; at < credential.size(); ++at) {
    // Near the end `substr` gives fewer than three characters, which match no escape. So "50%"
    // becomes "50%25", while "%26" stays as it is.
    const std::string_view three = credential.substr(at, 3);
    const bool made_by_escape = three == "%26" || three == "%2B" || three == "%3D";
    echo += credential[at] == '%' && !made_by_escape ? "%25" : three.substr(0, 1);
  }
  return echo;
}

}  // namespace quorin::server
