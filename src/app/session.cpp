#include "app/session.h"

#include "app/services.h"

namespace quorin::app {

Session::Session(Services& s, Action get_new_main_stage)
    : kit{s.runtime, s.config, s.metrics, s.languages, s.sounds, s.errors, s.activity, s.random},
      game{kit, s.link, s.USER, screens},
      watchdog(kit, s.link, s.USER, std::move(get_new_main_stage)),
      // The way in
      entry(game, s.identity, s.credentials),
      // The hub
      hub(game, watchdog,
          {s.settings, s.credentials, entry.sender.account_data, s.neeed_loading_process,
           s.show_alert_in_company}),
      // The battle
      battles(game, watchdog),
      // The tutorial
      tutorial(game, watchdog),
      // The editor
      collection(game),
      // The shop
      shop(game, s.market),
      // The community
      community(game, s.last_chat_text) {
  screens = {&entry, &hub, &battles, &tutorial, &collection, &shop, &community};
}

}  // namespace quorin::app
