/*
 * Shows the start screen and leads from an accepted login or registration into the game. Play and
 * the panels hand their requests to `sender`, and the replies arrive in auth_user or
 * registration_response. An accepted reply goes through enter, which drops the start screen and
 * sets the user, and then through build_frame; a rejected one goes to refuse, which leaves the
 * start screen ready for another try. log_out takes the game's screens down and shows the start
 * screen anew.
 */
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

// Width to height, of the title and of the buttons' pictures.
constexpr double title_aspect = 960.0 / 420;
constexpr double play_aspect = 520.0 / 240;
constexpr double login_aspect = 410.0 / 240;
constexpr double exit_aspect = 160.0 / 150;

}  // namespace

Entry::Entry(const ui::Game& game, const core::Identity& identity, core::Credentials& credentials)
    : Feature(game),
      sender(game, identity, credentials),
      recovery(game, sender, credentials),
      identity_(identity),
      credentials_(credentials) {}

// Each part on its own: whatever is missing, Play, Login and Exit are there, by their pictures or their
// words.
void Entry::showMainMenu() try {
  // Cleared so that play_menu_music does not start the hub's tune over the opening one.
  PLAY_BG = false;
  logged_in_ = false;
  // The flag that f_login raises against a second tap is not lowered by accepted(). Without this
  // call Play would do nothing after a logout.
  sender.refused();
  // accepted() keeps `registration` and `token` for a guest's conversion; a new start screen
  // begins without them.
  sender.account_data = {};
  main_menu_group_ = kit_.scene().add_group();
  main_menu_group_->to_back();
  ui::build_each(
      kit_, "showMainMenu",
      {[this] { play_opening_tunes(); },
       [this] { ui::add_backdrop(kit_, *main_menu_group_, backdrop, kit_.metrics.screen, "showMainMenu"); },
       [this] { add_menu(); }, [this] { screens_.shop->load_market(); }});
} catch (...) {
  errors_.report("showMainMenu");
}

// The opening tune gives way to the hub's, which then plays on across the login.
void Entry::play_opening_tunes() {
  const auto play_on = [this] {
    kit_.sounds.play_sound_new({hub_tune_, core::music_channel, core::endlessly});
  };
  // Loaded before the opening tune starts, because play_on reads hub_tune_ when that one ends.
  // play_menu_music plays the same sound later.
  hub_tune_ = kit_.sounds.load("sound/fon/menu-music_1.mp3", streamed);
  kit_.sounds.play_sound_new({.file = kit_.sounds.load("sound/fon/menu-music_2.mp3", streamed),
                              .chanel = core::music_channel,
                              .oncomplete = play_on});
}

// Laid out by the pictures' proportions, so that their stand-ins take their places.
void Entry::add_menu() {
  const double W = kit_.metrics.W;
  const double H = kit_.metrics.H;
  const core::Languages& languages = kit_.languages;
  Group& menu = *(main_menu_menu_group_ = main_menu_group_->add_group());
  const auto word = [&languages](const std::string& name) {
    return languages("main_menu", name + "_button");
  };

  const Size title{0.5 * W, 0.5 * W / title_aspect};
  ui::add_or_stand_in(
      kit_, menu, [&] { return menu.add_image("images/menu/title.png"); }, title,
      languages("main_menu", "title"), "showMainMenu")
      ->fit_width(title.width)
      .place(Anchor::top, W / 2, 0);
  const double button_height = (H - title.height) / 2;

  // Login covers the lower third of Play, whose picture bears its word above it: so Play's stand-in is only
  // as high as what shows of it.
  menu_play_ = ui::add_button_or_stand_in(
      kit_, menu, languages.picture("images/menu", "play"), button_height * play_aspect, 1.5 * play_aspect,
      word("play"), [this] { sender.f_login(); }, "showMainMenu");
  menu_play_->place(Anchor::top, W / 2, title.height);

  // Has to be added after Play to lie above it where the two overlap.
  ui::add_button_or_stand_in(
      kit_, menu, languages.picture("images/menu", "login"), button_height * login_aspect, login_aspect,
      word("login"), [this] { acc_login(); }, "showMainMenu")
      ->place(Anchor::top, W / 2, title.height + button_height * 2 / 3);

  const auto quit = [this] {
    kit_.sounds.play(kit_.sounds.button_click);
    kit_.runtime.host.device.quit();
  };
  ui::add_button_or_stand_in(kit_, menu, languages.picture("images/game/main", "exit2.png"),
                             languages.picture("images/game/main", "exit_pressed2.png"),
                             {0.15 * H * exit_aspect, 0.15 * H}, word("exit"), quit, "showMainMenu")
      ->place(Anchor::bottom_right, W, H);
}

// Its panels, fields and back-key entries go with it.
void Entry::hideMainMenu() {
  main_menu_group_.remove();
  // Stores the pair if the player typed one, now that the server has accepted it.
  sender.accepted();
}

void Entry::acc_login() try {
  kit_.sounds.play(kit_.sounds.button_click);
  // The panel does not exist yet. Both actions capture `this`, so login_group_ is read when a tab
  // is tapped, after the assignment below has filled it.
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
  // Goes through the button itself, so the sound and the guard in f_login apply as they do to a
  // real tap. Without a button nothing happens.
  if (menu_play_) menu_play_->send_synthetic_touch(engine::Phase::ended);
}

void Entry::create_bg() try {
  // A repeated call replaces the backdrop instead of laying a second one over it.
  remove_bg();
  main_background_ = ui::add_backdrop(kit_, kit_.scene(), backdrop, kit_.metrics.screen, "create_bg");
} catch (...) {
  errors_.report("create_bg");
}

void Entry::play_menu_music() {
  if (PLAY_BG) kit_.sounds.play_sound_new({hub_tune_, core::music_channel, core::endlessly});
  // One raised flag gives one restart: a further call leaves the tune playing as it is.
  PLAY_BG = false;
}

// What follows the login is built part by part: whatever fails, the player is let in.
void Entry::auth_user(const protocol::reply::AuthUser& reply) try {
  if (!reply.result) return refuse(reply, kit_.languages("popup", "incorrect_user_pass"));
  enter(reply);
  // A guest typed no pair, so his comes with the reply. enter() has to run first, as it stores a
  // typed pair, which then takes precedence.
  if (reply.guest) credentials_.store_if_none(reply.email, reply.password);
  build_frame("auth_user");
  // The progress bar that the sender raised goes last, when the screens are built. As a part of
  // its own it is taken down even if an earlier part fails.
  ui::build_each(
      kit_, "auth_user",
      {[this] { screens_.community->create_private_message_stage(); },
       [this] { screens_.battle->check_in_battle_flag(); }, [this] { kit_.activity.progress_bar(false); }});
} catch (...) {
  errors_.report("auth_user");
}

void Entry::registration_response(const protocol::reply::RegistrationResponse& reply) try {
  if (!reply.result) return refuse(reply, reply.error + kit_.languages("popup", "incorrect_or_exists"));
  enter(reply);
  // The pair has to come from the reply: register_account leaves no typed pair behind for
  // accepted() to store.
  credentials_.update_auto_config(reply.email, reply.password);
  build_frame("registration_response");
  ui::build_each(kit_, "registration_response",
                 {[this] { screens_.hub->show_profile(); },
                  [this] { screens_.community->create_private_message_stage(); },
                  [this] { kit_.activity.progress_bar(false); }});
} catch (...) {
  errors_.report("registration_response");
}

// Runs before any screen is built. Removing the start screen makes has_start_screen() false, and
// USER_ is set before the purchases are forwarded.
void Entry::enter(const protocol::LoginReply& reply) {
  hideMainMenu();
  logged_in_ = true;
  USER_ = player::User::logged_in(reply, kit_.wall_clock());
  screens_.shop->forward_store_purchases();
}

// What stands around every screen after a login.
void Entry::build_frame(std::string_view label) {
  ui::build_each(kit_, label,
                 {[this] { screens_.hub->show_top_info_bar(); },
                  [this] { screens_.community->show_chat_button(); }, [this] { load_first_5_messages(); },
                  [this] { screens_.community->create_friends_stage(); }, [this] { create_bg(); }});
}

void Entry::refuse(const protocol::LoginReply& reply, const std::string& reason) {
  // Taken down before the popup appears, because it would keep the popup from being answered.
  kit_.activity.progress_bar(false);
  // Lets Play be tapped again and drops the typed pair, so that a rejected one is not stored.
  sender.refused();
  // For an outdated client the given reason is not shown; answering the notice leads to the
  // store's page instead.
  if (reply.error == "version") kit_.popups.notice("error", "incorrect_ver", [this] { to_web(); });
  else kit_.popups.pop_up_menu({kit_.languages("popup", "error"), reason});
}

void Entry::load_first_5_messages() try {
  link_.send_request_to_server(protocol::request::LoadFirst5Messages{});
} catch (...) {
  errors_.report("load_first_5_messages");
}

void Entry::to_web() try {
  // Any device other than "android" gets the App Store page. An empty address opens nothing.
  const std::string& page =
      identity_.DEVICE == "android" ? kit_.config.google_play_url : kit_.config.app_store_url;
  if (!page.empty()) kit_.runtime.host.device.open_url(page);
} catch (...) {
  errors_.report("to_web");
}

void Entry::log_out() try {
  // If the pair were kept, Play on the start screen would log the same player in again.
  credentials_.forget();
  link_.send_request_to_server(protocol::request::CloseUserSocket{USER_.user_id});
  screens_.community->remove_panels();
  screens_.hub->hide_profile();
  // Left in place, these two would cover the start screen.
  screens_.hub->remove_top_info_bar();
  remove_bg();
  // Comes last, when the old screens are gone; it also resets logged_in_ and the sender.
  showMainMenu();
} catch (...) {
  errors_.report("log_out");
}

}  // namespace quorin::entry
