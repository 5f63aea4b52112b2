// The store listener: tells the server of every purchase that the platform's store reports.
#pragma once

#include <deque>

#include "core/error_report.h"
#include "core/server_link.h"
#include "engine/host/store.h"
#include "player/user.h"

namespace quorin::shop {

// Lasts as long as the application. A purchase is finished only once it has been sent after a login; until
// then it is kept here, and across a restart by the store.
class Market {
 public:
  Market(engine::Store& store, core::ServerLink& link, player::User& USER, core::ErrorReport& errors)
      : store_(store), link_(link), USER_(USER), errors_(errors) {}

  // Initialises the store, the first time.
  void load();
  // A player is logged in for as long as `login` lives.
  void forward_during(Lifetime login);

 private:
  void transactionCallback(const engine::Transaction& transaction);
  void forward_waiting();

  engine::Store& store_;
  core::ServerLink& link_;
  player::User& USER_;
  core::ErrorReport& errors_;
  Scope scope_;
  bool loaded_ = false;
  Lifetime login_;
  std::deque<engine::Transaction> waiting_;
};

}  // namespace quorin::shop
