#include "server/connections.h"

namespace quorin::server {
namespace {

constexpr std::size_t most_unsent = 4 << 20;  // A client that lets this much pile up has stopped reading.

}  // namespace

void Connection::send(const protocol::Message& message) {
  if (open) output += protocol::frame(message.text());
  if (output.size() > most_unsent) hang_up();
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

void Connections::send(int player, const protocol::Message& message) {
  if (Connection* connection = of(player)) connection->send(message);
}

}  // namespace quorin::server
