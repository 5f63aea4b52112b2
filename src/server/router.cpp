/*
 * Offers a request to one group of services after another until one takes it. A message without an
 * area goes to admission; requests open to anyone come next, and only then is a login required.
 * After that come the limits on typing and searching, then account and trade requests, the arena
 * and the community. Each serve function returns whether the request was its own, not whether it
 * succeeded, so the chain stops at the first true.
 */
#include "server/router.h"

#include <fmt/core.h>

#include "protocol/chat.h"
#include "protocol/error.h"
#include "protocol/link.h"
#include "protocol/private_messages.h"
#include "protocol/users.h"
#include "server/community/text.h"
#include "server/gate.h"
#include "server/realm.h"

namespace quorin::server {
namespace {

namespace request = protocol::request;

struct Call {
  Realm& realm;
  Connection& connection;
  const protocol::Message& message;

  // Runs `handler` if the message is one of these requests; whether it was.
  template <class... Requests>
  bool on(const auto& handler) const {
    // The fold stops at the first type that matches, and the message is read as that type only
    // then. The comma drops whatever the handler returns, so a handler cannot pass a request on to
    // the next service.
    return ((is(Requests::request) && (handler(message.as<Requests>()), true)) || ...);
  }

  bool is(protocol::RequestName name) const {
    return message.area() == name.area && message.name() == name.name;
  }

  // Edits a copy and saves it. It needs a logged-in player, which route() has checked before
  // serve_account() runs.
  void change_account(const auto& change) const {
    Account account = realm.accounts.get(connection.player);
    change(account);
    realm.accounts.save(account);
  }
};

bool serve_anyone(const Call& call) {
  // Counts the attempt before answering it. A first step from another client version gets only the
  // error and is not counted.
  const auto recover = [&](const auto& step) {
    ++call.connection.attempts;
    answer_attempt(call.connection, call.connection.recovery.answer(step, call.realm.now_ms));
  };
  return call.on<request::MakeClientsErrorLogs>([&](const auto& report) {
    call.realm.options.log(fmt::format("Client error in {}: {}", tidy(report.func_name, max_text_length),
                                       tidy(report.error_message, max_text_length)));
  }) || call.on<request::FogotRequest>([&](const auto& first_step) {
    if (first_step.ver == client_version) recover(first_step);
    else call.connection.reply(protocol::reply::FogotResponse{.error = "version"});
  }) || call.on<request::FogotCodeRequest>(recover) ||
         call.on<request::ChangePasswordRequest>(
             [&](const auto& last_step) { change_password(call.realm, call.connection, last_step); });
}

bool serve_account(const Call& call) {
  Connection& connection = call.connection;
  const auto convert = [&](const auto& data) { convert_guest(call.realm, connection, data); };
  // Ends the login but not the connection: a later request that needs a player throws in route().
  const auto log_out = [&](const auto&) { connection.player = 0; };
  const auto end_tours = [&](const auto&) {
    call.change_account([](Account& account) { account.tours_due = false; });
  };
  return call.on<request::SetUserAccount>(convert) || call.on<request::CloseUserSocket>(log_out) ||
         call.on<request::EditorTutorialEnd>(end_tours);
}

bool serve_trade(const Call& call) {
  const auto serve = [&](const auto& request) {
    for (const auto& reply : call.realm.trade.serve(call.connection.player, request))
      call.connection.send(reply);
  };
  return call.on<request::SaveDeck, request::SaveMagic, request::PreloadUpgradeCard, request::UpgradeCard,
                 request::BuyCard, request::BuyMagic, request::SaleCard, request::ExchGold, request::AddGold>(
      serve);
}

// A line beyond what a person types is refused, in the shape that the client shows. So is a search, which the
// client then ignores, keeping the list that it shows.
bool refuse_flood(const Call& call) {
  // True means that the refusal has been sent, and route() then ends as if the request had been
  // served.
  const auto refuse = [&](Pace& pace, const auto& refusal) {
    if (pace.allows(call.connection.player, call.realm.now_ms)) return false;
    call.connection.reply(refusal);
    return true;
  };
  Pace& typing = call.realm.typing;
  if (call.is(request::SendMessage::request)) return refuse(typing, protocol::reply::SendMessage{});
  if (call.is(request::SendPrivateMessage::request))
    return refuse(typing, protocol::reply::SendPrivateMessageResponse{});
  if (call.is(request::UserSearching::request))
    return refuse(call.realm.searching, protocol::reply::UserSearchingResponse{});
  return false;
}

}  // namespace

bool Pace::allows(int player, std::int64_t now_ms) {
  Bucket& bucket = buckets_.try_emplace(player, Bucket{burst_, now_ms}).first->second;
  // Turns come back in fractions with the time passed, up to the burst. With a burst of 5 and 1500
  // ms a turn, five calls at once empty the bucket; a sixth after 750 ms finds 0.5 and is refused,
  // but keeps that half, so one 750 ms later finds 1 and passes.
  bucket.times = std::min(burst_, bucket.times + static_cast<double>(now_ms - bucket.at_ms) / every_ms_);
  bucket.at_ms = now_ms;
  if (bucket.times < 1) return false;
  --bucket.times;
  return true;
}

void route(Realm& realm, Connection& connection, const protocol::Message& message) {
  const Call call{realm, connection, message};
  if (!message.area()) return admit(realm, connection, message);
  if (serve_anyone(call)) return;
  if (connection.player == 0) throw protocol::Error("nobody is logged in");
  // Comes after the login check because the buckets are kept by player, and before the services so
  // that a refused line never reaches them.
  if (refuse_flood(call)) return;
  const bool served = serve_account(call) || serve_trade(call) ||
                      realm.arena.handle(connection.player, message) ||
                      realm.community.handle(connection.player, message);
  if (!served) throw protocol::Error("there is no such request");
}

}  // namespace quorin::server
