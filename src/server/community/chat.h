// The public chat: one room, heard by everyone who is online.
#pragma once

#include "protocol/chat.h"
#include "server/community/visit.h"

namespace quorin::server {

inline constexpr int chat_room = 1;

void serve(const Visit& visit, const protocol::request::SendMessage& request);
void serve(const Visit& visit, const protocol::request::LoadFirst5Messages& request);

}  // namespace quorin::server
