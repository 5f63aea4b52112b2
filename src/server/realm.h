// Everything that the server keeps, and the services that act on it.
#pragma once

#include "server/battle/arena.h"
#include "server/community/community.h"
#include "server/connections.h"
#include "server/gate.h"
#include "server/holdings/trade.h"
#include "server/roster.h"
#include "server/router.h"
#include "server/workers.h"

namespace quorin::server {

inline constexpr std::string_view client_version = "1.2.5";

// Members are built from top to bottom and destroyed in reverse, so each must stand below those it
// is given, as `holdings` stands below `db`.
struct Realm {
  Realm(Options options, std::int64_t now_ms);

  const Options options;
  std::int64_t now_ms;
  battle::Dice dice;
  Database db;
  Accounts accounts;
  Holdings holdings{db};
  Trade trade{db, accounts, holdings};
  const Mailer mail;
  RecoveryCodes recovery_codes{mail};
  Connections connections;
  std::unique_ptr<Workers> workers;
  Door door;
  // The member's name hides the function's inside the struct, hence the qualified call.
  Pace typing = server::typing();
  Pace searching = server::searching();

  // Receives the realm before `community` and `arena` exist, so its constructor must not use them.
  Roster roster{*this};
  Community community{db, roster};
  battle::Arena arena;
};

}  // namespace quorin::server
