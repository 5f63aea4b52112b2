// What any view needs in order to show itself. It leads neither to the server nor to the player's data:
// the screens that use those are handed them by name.
#pragma once

#include "core/activity.h"
#include "core/back_key_stack.h"
#include "core/config.h"
#include "core/error_report.h"
#include "core/languages.h"
#include "core/metrics.h"
#include "core/random.h"
#include "core/sounds.h"
#include "engine/runtime.h"
#include "ui/hints.h"
#include "ui/keyboard_shift.h"
#include "ui/loading_layer.h"
#include "ui/paging.h"
#include "ui/popups.h"
#include "ui/text_fields.h"

namespace quorin::ui {

struct Kit {
  engine::Runtime& runtime;
  const core::Config& config;
  const core::Metrics& metrics;
  const core::Languages& languages;
  core::Sounds& sounds;
  core::ErrorReport& errors;
  core::Activity& activity;
  core::Random& random;

  // The state of what is on the screen, which starts afresh with every return to the start screen.
  Scope session;
  core::BackKeyStack back_key;
  TextFields fields;
  KeyboardShift keyboard_shift{errors};
  Popups popups{*this};
  LoadingLayer loading_layer{*this};
  Hints hints{errors};
  Paging paging;

  Group& scene() const { return runtime.stage.scene(); }
  // A timer that belongs to no display object. It ends with the session.
  Task after(Millis delay, Action action) const {
    return runtime.scheduler.after(session, delay, std::move(action));
  }
  // The device's clock, in milliseconds since the epoch.
  Millis wall_clock() const { return runtime.host.clock.wall(); }
};

}  // namespace quorin::ui
