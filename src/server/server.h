// The stand-in game server without its sockets: bytes and time go in, bytes come out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/accounts/passwords.h"

namespace quorin::server {

struct Realm;

struct Options {
  std::string data_dir;    // Must exist. Holds the database and the mail.
  bool in_memory = false;  // The database is not kept.
  Hashing hashing = Hashing::strong;
  std::uint32_t seed = 0;
  bool verbose = false;  // Logs the name of every request.
  // Threads that hash passwords. With none, `clock_workers` hash them on the clock that `advance` gives, in
  // `hash_ms` each, or at once for 0: for tests.
  int hashing_threads = 0;
  int clock_workers = 2;
  std::int64_t hash_ms = 0;
  std::function<void(std::string_view line)> log = [](std::string_view) {};
};

using ConnectionId = std::int64_t;

class Server {
 public:
  Server(Options options, std::int64_t now_ms);
  ~Server();

  // `address` is the peer's, by which failed logins are counted.
  ConnectionId connect(std::string address = {});
  void receive(ConnectionId id, std::string_view bytes);
  std::string take_output(ConnectionId id);
  // False while the connection's replies wait unread: what it sends then is not served, and best left unread.
  bool takes_input(ConnectionId id) const;
  // False once the server has hung up. Its last output can still be taken.
  bool is_open(ConnectionId id) const;
  void disconnect(ConnectionId id);

  // Milliseconds since the epoch.
  void advance(std::int64_t now_ms);

  Realm& realm() { return *realm_; }

 private:
  std::unique_ptr<Realm> realm_;
};

}  // namespace quorin::server
