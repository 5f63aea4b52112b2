#include "server/connections.h"

#include <algorithm>

#include "protocol/link.h"

namespace quorin::server {
namespace {

constexpr std::size_t most_unsent = 4 << 20;  // A client that lets this much pile up has stopped reading.
constexpr std::string_view keep_alive_name = protocol::reply::CheckConnection::reply;

}  // namespace

void Outlet::push(std::string frame, bool chatter) {
  std::deque<std::string>& line = chatter ? chatter_ : ordinary_;
  if (chatter && line.size() >= most_chatter) {
    waiting_bytes_ -= line.front().size();
    line.pop_front();
  }
  waiting_bytes_ += frame.size();
  line.push_back(std::move(frame));
}

std::string Outlet::release(std::int64_t now_ms, bool all) {
  const std::int64_t elapsed_ms =
      std::max<std::int64_t>(0, now_ms - reckoned_ms_);  // The clock may step back.
  in_flight_ = std::max(0.0, in_flight_ - static_cast<double>(elapsed_ms) / read_ms);
  reckoned_ms_ = std::max(reckoned_ms_, now_ms);
  std::string out;
  if (keep_alive_) {
    let_go(out, *keep_alive_);
    keep_alive_.reset();
  }
  const auto take = [&](std::deque<std::string>& line) {
    waiting_bytes_ -= line.front().size();
    let_go(out, line.front());
    line.pop_front();
  };
  while (!ordinary_.empty() && (all || in_flight_ < most_in_flight)) take(ordinary_);
  while (!all && ordinary_.empty() && !chatter_.empty() && in_flight_ < chatter_in_flight) take(chatter_);
  return out;
}

void Outlet::let_go(std::string& out, const std::string& frame) {
  out += frame;
  ++in_flight_;
}

void Connection::send(const protocol::Message& message) {
  queue(message, false);
}

void Connection::relay(const protocol::Message& message) {
  queue(message, true);
}

void Connection::queue(const protocol::Message& message, bool chatter) {
  if (!open) return;
  std::string frame = protocol::frame(message.text());
  if (message.name() == keep_alive_name) output.keep_alive(std::move(frame));
  else output.push(std::move(frame), chatter);
  if (output.waiting_bytes() > most_unsent) hang_up();
}

void Connection::hang_up() {
  open = false;
  player = 0;
}

Connection* Connections::of(int player) {
  for (auto& [id, connection] : all) {
    if (player != 0 && connection.player == player) return &connection;
  }
  return nullptr;
}

Connection* Connections::find(ConnectionId id) {
  const auto found = all.find(id);
  return found != all.end() ? &found->second : nullptr;
}

void Connections::send(int player, const protocol::Message& message) {
  if (Connection* connection = of(player)) connection->send(message);
}

void Connections::relay(int player, const protocol::Message& message) {
  if (Connection* connection = of(player)) connection->relay(message);
}

}  // namespace quorin::server
