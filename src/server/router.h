// Takes each request to the service that answers it.
#pragma once

#include <map>

#include "protocol/message.h"

namespace quorin::server {

// How fast a person does something: a few times at once, and then once in a while.
class Pace {
 public:
  Pace(double burst, std::int64_t every_ms) : burst_(burst), every_ms_(every_ms) {}

  // Whether the player may do it now, which then counts.
  bool allows(int player, std::int64_t now_ms);

 private:
  struct Bucket {
    double times;
    std::int64_t at_ms;
  };

  double burst_;
  std::int64_t every_ms_;
  std::map<int, Bucket> buckets_;
};

// Lines typed, the public and the private ones of each player together.
inline Pace typing() {
  return {5, 1500};
}

// Searches for a player by name: one at each letter typed, and a person types a name in a few seconds.
inline Pace searching() {
  return {20, 250};
}

struct Connection;
struct Realm;

// A request acts only for the player logged in on its connection. Throws for one that is malformed or
// unknown.
void route(Realm& realm, Connection& connection, const protocol::Message& message);

}  // namespace quorin::server
