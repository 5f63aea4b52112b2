#include "server/accounts/recovery.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "protocol/escape.h"

namespace quorin::server {
namespace {

constexpr std::int64_t code_life_ms = std::int64_t{15} * 60 * 1000;
constexpr int tries = 3;                // For one code.
constexpr int most_wrong_guesses = 10;  // For one account, in a code's life.

}  // namespace

namespace reply = protocol::reply;
namespace request = protocol::request;

Mailer mail_folder(const std::string& folder) {
  return [folder](const Account& to, const std::string& letter) {
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::ofstream file(fmt::format("{}/{}.txt", folder, to.id));
    if (!(file << "To: " << to.login << "\n\n" << letter << '\n' << std::flush))
      throw std::runtime_error("cannot write a letter");
  };
}

void WrongGuesses::count(int user_id, std::int64_t now_ms) {
  Run& run = runs_[user_id];
  if (now_ms >= run.forgotten_ms) run = {.forgotten_ms = now_ms + code_life_ms};
  ++run.guesses;
}

bool WrongGuesses::too_many(int user_id, std::int64_t now_ms) const {
  const auto run = runs_.find(user_id);
  return run != runs_.end() && now_ms < run->second.forgotten_ms && run->second.guesses >= most_wrong_guesses;
}

reply::FogotResponse Recovery::answer(const request::FogotRequest& request, std::int64_t now_ms) {
  const auto id = accounts_.id_of(protocol::escape(request.login));
  // A guest has no address to write to.
  if (!id || accounts_.get(*id).guest) return {.error = "login"};
  attempt_ = Attempt{*id, random_code(), now_ms + code_life_ms, tries};
  mail_(accounts_.get(*id), "Your Quorin recovery code is " + attempt_->code);
  return {true, *id};
}

reply::FogotCodeResponse Recovery::answer(const request::FogotCodeRequest& request, std::int64_t now_ms) {
  Attempt* attempt = attempt_for(request.user_id, now_ms);
  if (!attempt || wrong_guesses_.too_many(request.user_id, now_ms)) return {};
  attempt->proven = request.code == attempt->code;
  if (attempt->proven) return {true, request.user_id};
  wrong_guesses_.count(request.user_id, now_ms);
  if (--attempt->tries_left == 0) attempt_.reset();
  return {};
}

bool Recovery::may_change(const request::ChangePasswordRequest& request, std::int64_t now_ms) {
  const Attempt* attempt = attempt_for(request.user_id, now_ms);
  return attempt && attempt->proven && request.pwd == request.pwd2 && Accounts::fit(request.pwd);
}

// The attempt is looked at again: another change on this connection may have been made while this one was
// being hashed.
reply::ChangePasswordResponse Recovery::change(const request::ChangePasswordRequest& request,
                                               const std::string& password_hash, std::int64_t now_ms) {
  if (!may_change(request, now_ms) || !accounts_.set_password_hash(request.user_id, password_hash)) return {};
  attempt_.reset();
  return {true, echo_of(request.pwd)};
}

Recovery::Attempt* Recovery::attempt_for(int user_id, std::int64_t now_ms) {
  return attempt_ && attempt_->user_id == user_id && now_ms < attempt_->expires_ms ? &*attempt_ : nullptr;
}

std::string echo_of(std::string_view credential) {
  std::string echo;
  for (std::size_t at = 0; at < credential.size(); ++at) {
    const std::string_view three = credential.substr(at, 3);
    const bool made_by_escape = three == "%26" || three == "%2B" || three == "%3D";
    echo += credential[at] == '%' && !made_by_escape ? "%25" : three.substr(0, 1);
  }
  return echo;
}

}  // namespace quorin::server
