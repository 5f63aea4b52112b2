/*
 * Builds one session's screens over the shared services and lists them for the game.
 */
#include "app/session.h"

#include "app/services.h"

namespace quorin::app {

// Entry must precede the hub, which is given entry's account data. The game receives screens while
// it is still empty.
Session::Session(Services& s, Action get_new_main_stage)
    : kit{s.runtime, s.config, s.metrics, s.languages, s.sounds, s.errors, s.activity, s.random},
      game{kit, s.link, s.USER, screens},
      watchdog(kit, s.link, s.USER, std::move(get_new_main_stage)),
      entry(game, s.identity, s.credentials),
      hub(game, watchdog,
          {s.settings, s.credentials, entry.sender.account_data, s.neeed_loading_process,
           s.show_alert_in_company}),
      battles(game, watchdog),
      tutorial(game, watchdog),
      collection(game),
      shop(game, s.market),
      community(game, s.last_chat_text) {
  // Filled last, once all seven features exist; their constructors must not count on finding one
  // another here.
  screens = {&entry, &hub, &battles, &tutorial, &collection, &shop, &community};
}

}  // namespace quorin::app
