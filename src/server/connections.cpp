#include "server/connections.h"

#include <algorithm>

#include "protocol/link.h"

namespace quorin::server {
namespace {

// A client that lets this much pile up has stopped reading. What it asks for itself stops well before
// (`full`), so only what others cause can reach it: a battle's messages, or private ones.
constexpr std::size_t most_unsent = 512 << 10;
// What of its own may wait for a connection before it is served again.
constexpr std::size_t most_own_frames = 16;
constexpr std::size_t most_own_bytes = 64 << 10;
constexpr std::string_view keep_alive_name = protocol::reply::CheckConnection::reply;

}  // namespace

void Outlet::push(Frame frame, bool chatter) {
  std::deque<Frame>& line = chatter ? chatter_ : ordinary_;
  if (chatter && line.size() >= most_chatter) {
    waiting_bytes_ -= line.front()->size();
    line.pop_front();
  }
  waiting_bytes_ += frame->size();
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
  const auto take = [&](std::deque<Frame>& line) {
    waiting_bytes_ -= line.front()->size();
    let_go(out, *line.front());
    line.pop_front();
  };
  while (!ordinary_.empty() && (all || in_flight_ < most_in_flight)) take(ordinary_);
  while (!all && ordinary_.empty() && !chatter_.empty() && in_flight_ < chatter_in_flight) take(chatter_);
  return out;
}

bool Outlet::full() const {
  return ordinary_.size() >= most_own_frames || waiting_bytes_ >= most_own_bytes;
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
  else queue_frame(std::make_shared<const std::string>(std::move(frame)), chatter);
}

void Connection::queue_frame(Outlet::Frame frame, bool chatter) {
  if (!open) return;
  output.push(std::move(frame), chatter);
  if (output.waiting_bytes() > most_unsent) hang_up();
}

void Connection::hang_up() {
  open = false;
  player = 0;
}

void Connections::seat(Connection& connection, int player) {
  connection.player = player;
  seats_[player] = connection.id;
}

Connection* Connections::of(int player) {
  const auto seat = seats_.find(player);
  if (player == 0 || seat == seats_.end()) return nullptr;
  Connection* connection = find(seat->second);
  if (connection && connection->player == player) return connection;
  seats_.erase(seat);  // The player has logged out, or his connection has gone.
  return nullptr;
}

Connection* Connections::find(ConnectionId id) {
  const auto found = all.find(id);
  return found != all.end() ? &found->second : nullptr;
}

void Connections::send(int player, const protocol::Message& message) {
  if (Connection* connection = of(player)) {
    ++framed;
    connection->send(message);
  }
}

void Connections::relay(int player, const protocol::Message& message) {
  if (Connection* connection = of(player)) {
    ++framed;
    connection->relay(message);
  }
}

void Connections::relay_to_all(const protocol::Message& message, int author) {
  ++framed;
  const auto frame = std::make_shared<const std::string>(protocol::frame(message.text()));
  for (auto& [id, connection] : all)
    if (connection.player != 0 && connection.player != author) connection.relay_frame(frame);
}

}  // namespace quorin::server
