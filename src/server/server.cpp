#include "server/server.h"

#include <fmt/core.h>

#include <utility>

#include "protocol/error.h"
#include "protocol/link.h"
#include "server/community/text.h"
#include "server/realm.h"
#include "server/router.h"

namespace quorin::server {
namespace {

constexpr std::int64_t keep_alive_ms = 3000;
// A client logs in as soon as it has connected, and one in a crowd may wait for the workers to check its
// password. One that is recovering its password reads its mail first: a code is good on any connection, so
// that a recovery that takes longer goes on after the client has connected again.
constexpr std::int64_t login_bound_ms = 30'000;
constexpr std::int64_t recovery_bound_ms = 3 * 60'000;

void serve(Realm& realm, Connection& connection, const std::string& body) {
  std::string name = "a message";
  try {
    const auto message = protocol::Message::parse(body);
    name = message.area() ? tidy(message.name(), max_name_length) : "a login";
    route(realm, connection, message);
    if (realm.options.verbose) realm.options.log("Served " + name);
  } catch (const std::exception& error) {
    realm.options.log(fmt::format("Refused {}: {}", name, error.what()));
    connection.reply(protocol::reply::ServerError{});
  }
}

// Requests wait, unread, while the connection's replies do: it is served no faster than it reads.
void serve_what_waits(Realm& realm, Connection& connection) {
  try {
    while (connection.takes_input()) {
      const auto body = connection.input.next();
      if (!body) break;
      serve(realm, connection, *body);
    }
  } catch (const protocol::Error&) {
    connection.hang_up();  // After a bad header there is no finding the next frame.
  }
}

}  // namespace

Server::Server(Options options, std::int64_t now_ms)
    : realm_(std::make_unique<Realm>(std::move(options), now_ms)) {}

Server::~Server() = default;

ConnectionId Server::connect(std::string address) {
  Connections& connections = realm_->connections;
  const ConnectionId id = ++connections.last_id;
  connections.all.emplace(id,
                          Connection{.id = id,
                                     .address = address,
                                     .recovery = Recovery(realm_->accounts, realm_->recovery_codes, address),
                                     .opened_ms = realm_->now_ms});
  return id;
}

void Server::receive(ConnectionId id, std::string_view bytes) {
  Connection& connection = realm_->connections.all.at(id);
  if (connection.open) connection.input.feed(bytes);
  serve_what_waits(*realm_, connection);
}

bool Server::takes_input(ConnectionId id) const {
  return realm_->connections.all.at(id).takes_input();
}

std::string Server::take_output(ConnectionId id) {
  Connection& connection = realm_->connections.all.at(id);
  std::string output = connection.output.release(realm_->now_ms, !connection.open);
  serve_what_waits(*realm_, connection);
  return output;
}

bool Server::is_open(ConnectionId id) const {
  return realm_->connections.all.at(id).open;
}

void Server::disconnect(ConnectionId id) {
  realm_->connections.all.erase(id);
}

void Server::advance(std::int64_t now_ms) try {
  realm_->now_ms = now_ms;
  realm_->workers->deliver(now_ms);
  open_lanes(*realm_);
  for (auto& [id, connection] : realm_->connections.all) {
    const std::int64_t bound_ms = connection.recovery.under_way() ? recovery_bound_ms : login_bound_ms;
    const bool waiting = !connection.admitted && connection.hashing == 0;
    if (connection.open && waiting && now_ms - connection.opened_ms >= bound_ms) connection.hang_up();
    if (connection.player == 0 || now_ms < connection.next_keep_alive_ms) continue;
    connection.next_keep_alive_ms = now_ms + keep_alive_ms;
    connection.reply(protocol::reply::CheckConnection{now_ms});
  }
  realm_->arena.advance(now_ms);
} catch (const std::exception& error) {
  realm_->options.log(fmt::format("A battle failed: {}", error.what()));
}

}  // namespace quorin::server
