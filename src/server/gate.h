// The way in: logins, registrations, guests and their conversion.
#pragma once

#include "protocol/login.h"

namespace quorin::server {

struct Connection;
struct Realm;

// Answers the login message, in either of its forms.
void admit(Realm& realm, Connection& connection, const protocol::Message& message);

protocol::reply::CreateAccountResponse convert_guest(Realm& realm, int player,
                                                     const protocol::AccountData& data);

}  // namespace quorin::server
