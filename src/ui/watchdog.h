// Watches the server's keep-alive, and offers the way back to the start screen when it stops.
#pragma once

#include "core/vocabulary.h"

namespace quorin::core {
class ServerLink;
}
namespace quorin::player {
struct User;
}

namespace quorin::ui {

struct Kit;

class Watchdog {
 public:
  Watchdog(Kit& kit, core::ServerLink& link, player::User& user, Action get_new_main_stage)
      : kit_(kit), link_(link), USER_(user), get_new_main_stage_(std::move(get_new_main_stage)) {}

  // Unless it has run in this session.
  void start();
  void stop() { ping_timer_.cancel(); }
  // The connection may have died meanwhile: one stale check is then enough.
  void restart_after_suspend();
  // The connection is gone: the only way on is back to the start.
  void give_up();

  int numberOfCalls = 0;  // Stale checks so far.

 private:
  void check_ping_connection();
  void ask_player(Millis now);
  void check_again(bool suspicious);

  Kit& kit_;
  core::ServerLink& link_;
  player::User& USER_;
  Action get_new_main_stage_;
  bool check_ping_connection_start_flag_ = false;
  bool connection_loading_flag_ = false;
  Handle<Group> question_;
  Task ping_timer_;
};

}  // namespace quorin::ui
