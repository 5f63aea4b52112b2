// The open connections, and who is logged in on each.
#pragma once

#include <map>

#include "protocol/frame.h"
#include "server/accounts/recovery.h"
#include "server/server.h"

namespace quorin::server {

struct Connection {
  Recovery recovery;
  protocol::FrameReader input;
  std::string output;
  bool open = true;
  int player = 0;    // 0 while nobody is logged in.
  int attempts = 0;  // Logins and recovery steps since the last login that succeeded.
  std::int64_t next_keep_alive_ms = 0;

  void send(const protocol::Message& message);
  template <class Reply>
  void reply(Reply record) {
    send(protocol::Message::of(std::move(record)));
  }
  void hang_up();
};

struct Connections {
  std::map<ConnectionId, Connection> all;
  ConnectionId last_id = 0;

  // Null while the player is away.
  Connection* of(int player);
  // Does nothing while the player is away.
  void send(int player, const protocol::Message& message);
};

}  // namespace quorin::server
