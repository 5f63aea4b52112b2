/*
 * Opens, rebuilds and closes the top bar, the hub and the windows over it, and applies replies
 * that change the player's money, name or rating. Each part is held by a handle, and the show
 * methods remove the old part before they add a new one, so showing again is also how a part is
 * refreshed. Replies change the record first and then whatever is on screen, so a bar or hub built
 * later starts from the new values. What the parts share beyond the record, such as the loading
 * flag and the account data, is borrowed from outside.
 */
#include "screens/hub/hub.h"

#include "core/credentials.h"
#include "protocol/escape.h"
#include "screens/hub/company_map.h"
#include "screens/hub/hub_screen.h"
#include "screens/hub/settings_overlay.h"
#include "screens/hub/top_bar.h"
#include "screens/hub/user_account.h"
#include "ui/screens/battle_screens.h"
#include "ui/screens/community_screens.h"
#include "ui/screens/entry_screens.h"
#include "ui/screens/shop_screens.h"
#include "ui/watchdog.h"

namespace quorin::hub {

using ui::Answer;

void Hub::show_top_info_bar() {
  remove_top_info_bar();
  header_main_group_ = kit_.scene().add<TopBar>(game_);
  header_main_group_->create(screens_.community->unreadMessageCount());
}

void Hub::remove_top_info_bar() {
  header_main_group_.remove();
}

// A battle removes the bar, and a screen opened then has nothing to raise.
void Hub::headerToFront() try {
  if (header_main_group_) header_main_group_->to_front();
} catch (...) {
  errors_.report("headerToFront");
}

// Money also arrives during a battle, when there is no bar; the next one shows it.
void Hub::refresh_money(const protocol::Money& money) try {
  if (money.need_popup == 1) {
    kit_.popups.pop_up_menu({.info = kit_.languages("popup", "success"),
                             .question = kit_.languages("popup", "transaction_succeeded"),
                             .bg_alpha = ui::undimmed});
  }
  // An amount that is absent keeps its old value: with 120 gold and 30 silver, a reply of 50 gold
  // alone leaves 50 and 30.
  USER_.header.gold = money.gold.value_or(USER_.header.gold);
  USER_.header.silver = money.silver.value_or(USER_.header.silver);
  if (header_main_group_) header_main_group_->show_money();
} catch (...) {
  errors_.report("refresh_money");
}

void Hub::create_message_notification(int unread) try {
  if (header_main_group_) header_main_group_->show_unread(unread);
} catch (...) {
  errors_.report("create_message_notification");
}

void Hub::update_header(const std::string& login) try {
  // Once this is cleared, a hub built later has no registration button.
  USER_.guest = false;
  USER_.header.login = protocol::unescape(login);
  if (header_main_group_) header_main_group_->show_login();
} catch (...) {
  errors_.report("update_header");
}

void Hub::update_header(const std::optional<protocol::ClanBadge>& clan) try {
  if (clan) {
    USER_.header.clan_logo = clan->clan_logo;
    USER_.header.clan_name = protocol::unescape(clan->clan_name);
  }
  // The logo and name are already in the record, so a clan joined without a bar on screen is not
  // lost.
  if (!header_main_group_) return;
  if (clan) header_main_group_->create_clan_logo();
  else header_main_group_->remove_clan_logo();
} catch (...) {
  errors_.report("update_header");
}

void Hub::show_profile() try {
  watchdog_.start();
  screens_.entry->play_menu_music();
  if (!USER_.read_message) screens_.community->check_support_message_request();

  hide_profile();
  menu_page_main_group_ = kit_.scene().add<HubScreen>(game_, *this);
  menu_page_main_group_->create();

  // A cover left by an earlier call goes first, and a new one is made only while the list is still
  // awaited.
  loading_process_.remove();
  if (borrowed_.neeed_loading_process) {
    // The cover is added after the hub's screen and so lies over it: invisible, but taking the
    // touches meant for the buttons.
    loading_process_ = kit_.scene().add_rect(kit_.metrics.screen, Color::transparent);
    loading_process_->swallow_touches();
    // A list that never comes must not keep Play out of reach.
    loading_process_->after(core::ServerLink::answer_patience, [this] { end_loading_process(); });
  }
  // Comes last, to lift the bar above both the new screen and the cover.
  headerToFront();
} catch (...) {
  errors_.report("show_profile");
}

void Hub::hide_profile() {
  menu_page_main_group_.remove();
}

void Hub::end_loading_process() {
  // Without clearing the flag, the next show_profile() would put the cover up again.
  borrowed_.neeed_loading_process = false;
  loading_process_.remove();
}

void Hub::show_maps_listner() {
  hide_profile();
  screens_.battle->show_map_list();
}

void Hub::log_out_listner() {
  kit_.popups.pop_up_menu({kit_.languages("popup", "confirm"),
                           kit_.languages("popup", "enter_account"),
                           {{Answer::ok, [this] { screens_.entry->log_out(); }}, {Answer::cancel}}});
}

void Hub::show_company() try {
  company_.remove();
  company_ = kit_.scene().add<CompanyClass>(game_);
  company_->create(borrowed_.show_alert_in_company);
} catch (...) {
  errors_.report("show_company");
}

void Hub::show_settings() {
  hide_settings();
  settings_main_group_ = kit_.scene().add<SettingsOverlay>(game_, *this, borrowed_.settings);
  settings_main_group_->create();
  // The new overlay was added on top of the bar, which has to be raised again.
  headerToFront();
}

void Hub::hide_settings() {
  settings_main_group_.remove();
}

void Hub::hide_show_profile_response(const protocol::reply::HideShowProfileResponse& reply) {
  if (reply.result == true) {
    // Only the gold is passed, so the silver stays and the bar is redrawn in the same step.
    refresh_money({.gold = reply.gold});
    USER_.rating_on = reply.id == 1;
    kit_.popups.notice("success", "successfully_changed_profile_visibility", [this] {
      // The overlay may be closed or rebuilt before the notice calls back, so the handle is tested
      // then and not now.
      if (settings_main_group_) settings_main_group_->draw_clicker();
    });
  } else if (reply.result == false) {
    kit_.popups.pop_up_menu({kit_.languages("popup", "not_enough_money"),
                             kit_.languages("popup", "refill_account"),
                             {{Answer::yes, [this] { screens_.shop->show_refil_popup(); }}, {Answer::no}}});
  }
}

void Hub::show_user_account_stage() {
  user_account_.remove();
  // The account data and the awaited request live outside the dialog, so a dialog that is built
  // again works on the same ones.
  user_account_ = kit_.scene().add<UserAccountClass>(game_, borrowed_.account_data, set_user_account);
  user_account_->create_account_stage();
}

// The dialog, and the hub too, may have been closed since the request was sent.
void Hub::create_account_response(const protocol::reply::CreateAccountResponse& reply) try {
  if (!reply.result) {
    kit_.popups.notice("error", "login_exists");
    return;
  }
  update_header(reply.nick);
  // Credentials are saved only as a pair; if either is empty, the saved ones stay.
  if (!reply.login.empty() && !reply.password.empty())
    borrowed_.credentials.update_auto_config(reply.login, reply.password);
  kit_.popups.notice("success", "successfully_created_your_account", [this] {
    if (menu_page_main_group_) menu_page_main_group_->hide_registration_button();
    if (user_account_) user_account_->close();
  });
} catch (...) {
  errors_.report("UserAccountClass:create_account_response");
}

}  // namespace quorin::hub
