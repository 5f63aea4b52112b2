// Takes each request to the service that answers it.
#pragma once

#include "protocol/message.h"

namespace quorin::server {

struct Connection;
struct Realm;

// A request acts only for the player logged in on its connection. Throws for one that is malformed or
// unknown.
void route(Realm& realm, Connection& connection, const protocol::Message& message);

}  // namespace quorin::server
