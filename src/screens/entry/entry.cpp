#include "screens/entry/entry.h"

#include "core/credentials.h"
#include "core/identity.h"
#include "protocol/chat.h"
#include "screens/entry/login_panel.h"
#include "screens/entry/registration_panel.h"
#include "ui/screens/battle_screens.h"
#include "ui/screens/community_screens.h"
#include "ui/screens/hub_screens.h"
#include "ui/screens/shop_screens.h"

namespace quorin::entry {
namespace {

constexpr std::string_view backdrop = "image_download/menu_bg.jpg";
constexpr auto streamed = core::Sounds::Loading::streamed;

}  // namespace

Entry::Entry(const ui::Game& game, const core::Identity& identity, core::Credentials& credentials)
    : Feature(game),
      sender(game, identity, credentials),
      recovery(game, sender, credentials),
      identity_(identity),
      credentials_(credentials) {}

void Entry::showMainMenu() try {
  // The opening tune gives way to the hub's, which then plays on across the login.
  const auto play_on = [this] {
    kit_.sounds.play_sound_new({hub_tune_, core::music_channel, core::endlessly});
  };
  hub_tune_ = kit_.sounds.load("sound/fon/menu-music_1.mp3", streamed);
  kit_.sounds.play_sound_new({.file = kit_.sounds.load("sound/fon/menu-music_2.mp3", streamed),
                              .chanel = core::music_channel,
                              .oncomplete = play_on});
  PLAY_BG = false;
  logged_in_ = false;

  main_menu_group_ = kit_.scene().add_group();
  main_menu_group_->to_back();
  main_menu_group_->add_image(backdrop, kit_.metrics.screen);
  add_menu();
  sender.refused();
  sender.account_data = {};
  screens_.shop->load_market();
} catch (...) {
  errors_.report("showMainMenu");
}

void Entry::add_menu() {
  const double W = kit_.metrics.W;
  const double H = kit_.metrics.H;
  const core::Languages& languages = kit_.languages;
  Group& menu = *(main_menu_menu_group_ = main_menu_group_->add_group());

  const double title_bottom =
      menu.add_image("images/menu/title.png")->fit_width(0.5 * W).place(Anchor::top, W / 2, 0).height();
  const double button_height = (H - title_bottom) / 2;

  menu_play_ = ui::add_button(menu, languages.picture("images/menu", "play"));
  menu_play_->fit_height(button_height).place(Anchor::top, W / 2, title_bottom);
  menu_play_->on_click([this] { sender.f_login(); });

  auto login = ui::add_button(menu, languages.picture("images/menu", "login"));
  login->fit_height(button_height).place(Anchor::top, W / 2, title_bottom + button_height * 2 / 3);
  login->on_click([this] { acc_login(); });

  auto menu_exit = menu.add<Button>(languages.picture("images/game/main", "exit2.png"),
                                    languages.picture("images/game/main", "exit_pressed2.png"));
  menu_exit->fit_height(0.15 * H).place(Anchor::bottom_right, W, H);
  menu_exit->on_click([this] {
    kit_.sounds.play(kit_.sounds.button_click);
    kit_.runtime.host.device.quit();
  });
}

// Its panels, fields and back-key entries go with it.
void Entry::hideMainMenu() {
  main_menu_group_.remove();
  sender.accepted();
}

void Entry::acc_login() try {
  kit_.sounds.play(kit_.sounds.button_click);
  const LoginPanel::Exits exits{
      .registration = [this] { registration_listener(); },
      .forgot = [this] { recovery.forgot_listener(login_group_); },
  };
  login_group_ = main_menu_group_->add<LoginPanel>(kit_, main_menu_menu_group_, sender, credentials_, exits);
} catch (...) {
  errors_.report("acc_login");
}

void Entry::registration_listener() try {
  main_menu_group_->add<RegistrationPanel>(kit_, login_group_, sender);
} catch (...) {
  errors_.report("registration_listener");
}

void Entry::press_play() const {
  if (menu_play_) menu_play_->send_synthetic_touch(engine::Phase::ended);
}

void Entry::create_bg() try {
  remove_bg();
  main_background_ = kit_.scene().add_image(backdrop, kit_.metrics.screen);
} catch (...) {
  errors_.report("create_bg");
}

void Entry::play_menu_music() {
  if (PLAY_BG) kit_.sounds.play_sound_new({hub_tune_, core::music_channel, core::endlessly});
  PLAY_BG = false;
}

void Entry::auth_user(const protocol::reply::AuthUser& reply) try {
  if (!reply.result) return refuse(reply, kit_.languages("popup", "incorrect_user_pass"));
  enter(reply);
  if (reply.guest) credentials_.store_if_none(reply.email, reply.password);
  build_frame();
  screens_.community->create_private_message_stage();
  screens_.battle->check_in_battle_flag();
  kit_.activity.progress_bar(false);
} catch (...) {
  errors_.report("auth_user");
}

void Entry::registration_response(const protocol::reply::RegistrationResponse& reply) try {
  if (!reply.result) return refuse(reply, reply.error + kit_.languages("popup", "incorrect_or_exists"));
  enter(reply);
  credentials_.update_auto_config(reply.email, reply.password);
  build_frame();
  screens_.hub->show_profile();
  screens_.community->create_private_message_stage();
  kit_.activity.progress_bar(false);
} catch (...) {
  errors_.report("registration_response");
}

void Entry::enter(const protocol::LoginReply& reply) {
  hideMainMenu();
  logged_in_ = true;
  USER_ = player::User::logged_in(reply, kit_.wall_clock());
  screens_.shop->forward_store_purchases();
}

// What stands around every screen after a login.
void Entry::build_frame() {
  screens_.hub->show_top_info_bar();
  screens_.community->show_chat_button();
  load_first_5_messages();
  screens_.community->create_friends_stage();
  create_bg();
}

void Entry::refuse(const protocol::LoginReply& reply, const std::string& reason) {
  kit_.activity.progress_bar(false);
  sender.refused();
  if (reply.error == "version") kit_.popups.notice("error", "incorrect_ver", [this] { to_web(); });
  else kit_.popups.pop_up_menu({kit_.languages("popup", "error"), reason});
}

void Entry::load_first_5_messages() try {
  link_.send_request_to_server(protocol::request::LoadFirst5Messages{});
} catch (...) {
  errors_.report("load_first_5_messages");
}

void Entry::to_web() try {
  const std::string& page =
      identity_.DEVICE == "android" ? kit_.config.google_play_url : kit_.config.app_store_url;
  if (!page.empty()) kit_.runtime.host.device.open_url(page);
} catch (...) {
  errors_.report("to_web");
}

void Entry::log_out() try {
  credentials_.forget();
  link_.send_request_to_server(protocol::request::CloseUserSocket{USER_.user_id});
  screens_.community->remove_panels();
  screens_.hub->hide_profile();
  // Left in place, these two would cover the start screen.
  screens_.hub->remove_top_info_bar();
  remove_bg();
  showMainMenu();
} catch (...) {
  errors_.report("log_out");
}

}  // namespace quorin::entry
