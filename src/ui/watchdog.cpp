/*
 * Checks on a timer whether the server was heard from lately, counts the stale checks and asks the
 * player when they add up. A check that finds life schedules the next one; one that asks schedules
 * nothing, so the checks rest until the player chooses to wait. give_up() skips the counting and
 * goes straight to the final notice.
 */
#include "ui/watchdog.h"

#include "core/server_link.h"
#include "player/user.h"
#include "ui/kit.h"

namespace quorin::ui {
namespace {

// Shorter than the check period, so a ping that was already in at one check is stale by the next.
constexpr Millis stale_after = 7000;
constexpr Millis check_period = 9000;
constexpr int misses_to_ask = 2;
constexpr int misses_to_give_up = 3;

}  // namespace

void Watchdog::start() {
  if (!check_ping_connection_start_flag_) check_ping_connection();
}

void Watchdog::restart_after_suspend() {
  // The next stale check makes this 3, and ask_player() then leaves out the offer to wait.
  numberOfCalls = misses_to_ask;
  kit_.loading_layer.hide_loading();
  check_again(true);
}

void Watchdog::give_up() {
  ping_timer_.cancel();
  if (numberOfCalls >= misses_to_give_up && question_) return;
  kit_.popups.close(question_);
  numberOfCalls = misses_to_give_up;
  ask_player(kit_.wall_clock());
}

void Watchdog::check_ping_connection() try {
  const Millis now = kit_.wall_clock();
  check_ping_connection_start_flag_ = true;

  auto& busy_since = kit_.activity.progress_bar_on_time;
  if (busy_since && *busy_since + stale_after <= now) {
    kit_.activity.progress_bar(false);
    busy_since.reset();
  }

  // Without a ping so far, the time counts from this check, which is therefore not stale.
  USER_.ping_time = USER_.ping_time.value_or(now);
  if (*USER_.ping_time + stale_after > now || link_.frame_coming_within(stale_after)) {
    // Outside a battle a good check leaves the count as it is, so misses add up over the session.
    if (USER_.in_battle()) numberOfCalls = 0;
    if (connection_loading_flag_) kit_.loading_layer.hide_loading();
    check_again(false);
  } else if (++numberOfCalls < misses_to_ask) {
    check_again(true);
  } else if (!question_) {
    ask_player(now);
  }
} catch (...) {
  kit_.errors.report("check_ping_connection");
}

void Watchdog::ask_player(Millis now) {
  kit_.loading_layer.hide_loading();
  connection_loading_flag_ = false;
  if (USER_.in_battle()) {
    numberOfCalls = misses_to_give_up;
    link_.close();
  }
  if (numberOfCalls >= misses_to_give_up) {
    question_ = kit_.popups.notice("connection_error", "connection_faild_all", get_new_main_stage_);
    return;
  }
  // The count stays: after a yes at 2, one more stale check makes it 3 and brings the final
  // notice.
  const auto wait = [this, now] {
    USER_.ping_time = now;
    check_again(true);
  };
  question_ = kit_.popups.pop_up_menu({kit_.languages("popup", "connection_error"),
                                       kit_.languages("popup", "connection_faild"),
                                       {{Answer::yes, wait}, {Answer::no, get_new_main_stage_}}});
}

void Watchdog::check_again(bool suspicious) {
  connection_loading_flag_ = suspicious;
  ping_timer_.replace(kit_.after(check_period, [this] { check_ping_connection(); }));
}

}  // namespace quorin::ui
