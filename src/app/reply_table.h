// Joins every reply that the server may send to its handler.
#pragma once

#include "core/reply_table.h"

namespace quorin::app {

class Client;

// For the client's present session.
core::ReplyTable make_reply_table(Client& client);

}  // namespace quorin::app
