// What lasts as long as the application, in the order in which it starts.
#pragma once

#include "core/activity.h"
#include "core/config.h"
#include "core/credentials.h"
#include "core/dispatcher.h"
#include "core/error_report.h"
#include "core/identity.h"
#include "core/languages.h"
#include "core/metrics.h"
#include "core/random.h"
#include "core/server_link.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "player/user.h"
#include "screens/shop/market.h"

namespace quorin::app {

struct Services {
  Services(engine::Runtime& runtime, core::Config config);

  engine::Runtime& runtime;
  const core::Config config;
  core::Identity identity;
  core::Settings settings;
  const core::Metrics metrics;
  const core::Languages languages;
  core::Random random;
  core::Activity activity{runtime};
  core::ServerLink link{runtime, config};
  core::ErrorReport errors{runtime, link, activity};
  core::Dispatcher dispatcher;
  core::Sounds sounds{runtime, config, settings, errors};
  core::Credentials credentials;
  player::User USER;
  shop::Market market;

  // The hub waits for the list of conversations only after the first login.
  bool neeed_loading_process = true;
  // The chat does not send the same text twice in a row, even across logins.
  std::string last_chat_text;
  // The campaign is introduced once in a run.
  bool show_alert_in_company = false;
};

}  // namespace quorin::app
