// The open connections, and who is logged in on each.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

#include "protocol/frame.h"
#include "server/accounts/recovery.h"
#include "server/server.h"

namespace quorin::server {

// What waits to go out on one connection. A client takes one frame from its connection every 100 ms, or a
// little more, and reads a keep-alive only after everything sent before it; so frames leave no faster than
// that, the newest keep-alive goes first, and other players' chat lines only into a line that is nearly
// empty. Those lines are dropped, the oldest first, once more wait than a person would read; nothing else is.
class Outlet {
 public:
  static constexpr std::int64_t read_ms = 120;  // How long the client is taken to need for one frame.
  static constexpr int most_in_flight = 24;     // Frames that may wait in the client at once.
  static constexpr int chatter_in_flight = 2;   // The same, before another player's chat line is let go.
  static constexpr std::size_t most_chatter = 8;

  // A whole frame, which one chat line shares between all its listeners.
  using Frame = std::shared_ptr<const std::string>;

  void push(Frame frame, bool chatter);
  // Takes the place of a keep-alive that is still waiting: only the newest tells the client anything.
  void keep_alive(std::string frame) { keep_alive_ = std::move(frame); }
  // Frames due by now. While `all`, everything but chatter, at once.
  std::string release(std::int64_t now_ms, bool all);
  std::size_t waiting_bytes() const { return waiting_bytes_; }
  // Whether so much of its own waits that the connection's further requests must wait until it reads:
  // however fast one client asks, what it makes the server do and hold is then what it reads.
  bool full() const;

 private:
  void let_go(std::string& out, const std::string& frame);

  std::optional<std::string> keep_alive_;
  std::deque<Frame> ordinary_;
  std::deque<Frame> chatter_;
  std::size_t waiting_bytes_ = 0;
  double in_flight_ = 0;  // Frames sent that the client is thought to have still to read.
  std::int64_t reckoned_ms_ = 0;
};

struct Connection {
  ConnectionId id = 0;
  std::string address;  // The peer's, where there is one.
  Recovery recovery;
  protocol::FrameReader input;
  Outlet output;
  bool open = true;
  int player = 0;         // 0 while nobody is logged in.
  bool admitted = false;  // Somebody has logged in on it.
  int hashing = 0;        // Its passwords with the workers.
  int attempts = 0;       // Logins and recovery steps since the last login that succeeded.
  int accounts_made = 0;
  std::int64_t opened_ms = 0;
  std::int64_t next_keep_alive_ms = 0;

  void send(const protocol::Message& message);
  // Another player's chat line, which may be dropped while the line is busy.
  void relay(const protocol::Message& message);
  void relay_frame(Outlet::Frame frame) { queue_frame(std::move(frame), true); }
  template <class Reply>
  void reply(Reply record) {
    send(protocol::Message::of(std::move(record)));
  }
  void hang_up();
  // Whether its next requests are read and served: not while too much of its own waits unread.
  bool takes_input() const { return open && !output.full(); }

 private:
  void queue(const protocol::Message& message, bool chatter);
  void queue_frame(Outlet::Frame frame, bool chatter);
};

struct Connections {
  std::map<ConnectionId, Connection> all;
  ConnectionId last_id = 0;

  // Logs the player in on the connection.
  void seat(Connection& connection, int player);
  // Null while the player is away.
  Connection* of(int player);
  // Null once it has gone.
  Connection* find(ConnectionId id);
  // Does nothing while the player is away.
  void send(int player, const protocol::Message& message);
  void relay(int player, const protocol::Message& message);
  // Relays one message to every player online but `author`, made into a frame once for all of them.
  void relay_to_all(const protocol::Message& message, int author);

  std::int64_t framed = 0;  // Messages that these calls have made into frames.

 private:
  // The connection on which each player logged in last. It may since have gone, or have logged out.
  std::unordered_map<int, ConnectionId> seats_;
};

}  // namespace quorin::server
