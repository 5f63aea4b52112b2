// Conversations between players, and with support and the bot, who answer at once.
#pragma once

#include "protocol/private_messages.h"
#include "server/community/visit.h"

namespace quorin::server {

void serve(const Visit& visit, const protocol::request::LoadPrivateMessages& request);
void serve(const Visit& visit, const protocol::request::LoadPrivateMessagesToUser& request);
void serve(const Visit& visit, const protocol::request::SendPrivateMessage& request);
void serve(const Visit& visit, const protocol::request::MakeMessageReaded& request);
void serve(const Visit& visit, const protocol::request::AddBotAsInterlacutor& request);
void serve(const Visit& visit, const protocol::request::CheckSupportMessage& request);

}  // namespace quorin::server
