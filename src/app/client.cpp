#include "app/client.h"

#include <fmt/core.h>

#include <utility>

#include "app/reply_table.h"
#include "app/session.h"
#include "core/console.h"
#include "engine/host/push.h"
#include "screens/entry/downloader.h"
#include "screens/entry/logo.h"
#include "ui/debug/performance_output.h"

namespace quorin::app {
namespace {

constexpr Millis longest_absence = Millis{30} * 60 * 1000;

}  // namespace

using ui::Answer;

Client::Client(engine::Runtime& runtime, core::Config config)
    : runtime_(runtime), services_(runtime, std::move(config)) {
  runtime_.stage.font = core::game_font;
  runtime_.host.device.log(fmt::format("The screen is {} by {}", services_.metrics.W, services_.metrics.H));
  runtime_.host.device.set_status_bar_visible(false);
  runtime_.host.device.set_idle_timer(false);
  listen_to_platform();
  if (services_.config.DEBUG) ui::PerformanceOutput::new_(runtime_.stage);

  begin_session();
  runtime_.stage.scene().add<entry::Logo>(session_->kit, [this] { after_logo(); });
  // The storage answers while the logo shows; the sounds may take a moment, which it covers.
  services_.credentials.load_auto_config();
  services_.sounds.load_interface_sounds();
}

Client::~Client() {
  end_session();
}

void Client::listen_to_platform() {
  runtime_.on_failure = [this](std::string_view label) { services_.errors.report(label); };
  runtime_.back_key.connect(scope_, [this](engine::BackKeyEvent key) { on_back_key(key); });
  runtime_.life.connect(scope_, [this](engine::LifeEvent event) { on_life_event(event); });
  runtime_.settled.connect(scope_, [this] {
    if (std::exchange(reset_due_, false)) reset();
  });
  services_.link.receive_error.connect(scope_, [this](std::string_view reason) { receive_error(reason); });
  services_.link.lost.connect(scope_, [this](std::string_view reason) { connection_lost(reason); });
  services_.credentials.kept_weakly.connect(
      scope_, [this] { session_->kit.popups.notice("notice", "credentials_kept_weakly"); });
  services_.credentials.not_kept.connect(
      scope_, [this] { session_->kit.popups.notice("attention", "credentials_not_kept"); });
  services_.credentials.kept_at_last.connect(
      scope_, [this] { session_->kit.popups.notice("notice", "credentials_kept_at_last"); });
  runtime_.host.push.register_for({
      .types = {"badge", "sound", "alert"},
      .sender = services_.config.push_sender,
      .on_token = [this](const std::string& token) { services_.identity.dev_token = token; },
      .on_notification = [this](const std::string& json) { runtime_.show_alert("remote", json, "OK"); },
  });
}

void Client::begin_session() {
  session_ = std::make_unique<Session>(services_, [this] { get_new_main_stage(); });
  services_.dispatcher.f = make_reply_table(*this);
}

// The display objects go first: they refer to the session.
void Client::end_session() {
  services_.sounds.stop_all();
  runtime_.stage.scene().clear();
  runtime_.stage.end_frame();
  session_.reset();
}

void Client::reset() {
  services_.link.reset();
  end_session();
  begin_session();
  if (all_success_) session_->entry.showMainMenu();
}

void Client::after_logo() {
  const auto show_start_screen = [this] {
    all_success_ = true;
    session_->entry.showMainMenu();
  };
  if (!services_.config.LOAD) return show_start_screen();
  runtime_.stage.scene()
      .add<entry::Downloader>(session_->kit, services_.identity.DEVICE, show_start_screen)
      ->start();
}

void Client::receive_error(std::string_view reason) {
  core::print_r(runtime_.host, fmt::format("Receive error: {}", reason));
  services_.activity.progress_bar(false);
  // Had it been the answer to a login, it could not be read.
  session_->entry.sender.failed();
  session_->kit.popups.notice("error", "no_internet_connection", [this] { services_.link.start_poll(); });
}

// Nothing more can come of this session. Before a login nothing is lost: the next one connects again.
void Client::connection_lost(std::string_view reason) {
  core::print_r(runtime_.host, fmt::format("The connection is lost: {}", reason));
  if (!opened_elsewhere_ && session_->entry.logged_in()) session_->watchdog.give_up();
}

void Client::server_error() {
  core::print_r(runtime_.host, "The server reports an error.");
  services_.activity.progress_bar(false);
  // It may be all the answer that Play gets.
  session_->entry.sender.refused();
  // Otherwise it answers the oldest request that waits.
  services_.link.awaited.refused();
  session_->kit.popups.notice("error", "server_error");
}

void Client::reconect_client() {
  opened_elsewhere_ = true;
  session_->watchdog.stop();
  runtime_.stage.scene().add_rect(services_.metrics.screen, {0, 0, 0, 100})->swallow_touches();
  session_->kit.popups.pop_up_menu(
      {"WARNING!", "Your account has been actived from another device!", {{Answer::ok, [this] { quit(); }}}});
}

void Client::on_back_key(engine::BackKeyEvent key) {
  ui::Kit& kit = session_->kit;
  if (kit.keyboard_shift.bg_for_input_flag()) {
    if (!key.down) engine::dismiss_keyboard(runtime_.stage);
    if (!key.down) kit.keyboard_shift.delete_bg_for_input();
    return;
  }
  if (kit.back_key.android_key_flag) return;
  if (kit.back_key.size() > 0)
    kit.back_key.android_key_make_listener(key.down ? engine::Phase::began : engine::Phase::ended);
  else if (!key.down) ask_to_quit();
}

// Asked while the player waits for an opponent, the question goes with the wait: "Yes" must not end the
// battle that the server brings on.
void Client::ask_to_quit() {
  session_->kit.popups.pop_up_menu({.info = "Exit Game",
                                    .question = "Do you really want to quit the game?",
                                    .buttons = {{Answer::yes, [this] { quit(); }}, {Answer::no}},
                                    .owner = session_->battles.waiting_stage()});
}

void Client::on_life_event(engine::LifeEvent event) {
  const player::User& user = services_.USER;
  if (opened_elsewhere_) return;
  if (event == engine::LifeEvent::suspend) {
    if (user.in_battle()) get_new_main_stage();
  } else if (user.ping_time && *user.ping_time + longest_absence <= runtime_.host.clock.wall()) {
    get_new_main_stage();
  } else if (user.in_battle()) {
    session_->entry.press_play();
  } else if (session_->entry.logged_in()) {
    session_->watchdog.restart_after_suspend();
  }
}

void Client::quit() const {
  runtime_.host.device.quit();
}

}  // namespace quorin::app
