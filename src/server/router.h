// Takes each request to the service that answers it.
#pragma once

#include <map>

#include "protocol/message.h"

namespace quorin::server {

// How fast a person types: a few lines at once, and then one in a while. Counts the public and the private
// lines of each player together.
class Typing {
 public:
  static constexpr double burst = 5;
  static constexpr std::int64_t line_ms = 1500;

  // Whether the player may send a line now, which then counts.
  bool allows(int player, std::int64_t now_ms);

 private:
  struct Bucket {
    double lines;
    std::int64_t at_ms;
  };

  std::map<int, Bucket> buckets_;
};

struct Connection;
struct Realm;

// A request acts only for the player logged in on its connection. Throws for one that is malformed or
// unknown.
void route(Realm& realm, Connection& connection, const protocol::Message& message);

}  // namespace quorin::server
