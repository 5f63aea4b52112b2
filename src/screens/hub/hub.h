// The top bar, the hub and what opens from it.
#pragma once

#include "core/reply_table.h"
#include "screens/hub/clans.h"
#include "ui/screens/feature.h"
#include "ui/screens/hub_screens.h"

namespace quorin::core {
class Credentials;
class Settings;
}  // namespace quorin::core

namespace quorin::ui {
class Watchdog;
}

namespace quorin::hub {

class CompanyClass;
class HubScreen;
class SettingsOverlay;
class TopBar;
class UserAccountClass;

// What the hub reads and changes, but others own.
struct Borrowed {
  core::Settings& settings;
  core::Credentials& credentials;
  protocol::AccountData& account_data;
  bool& neeed_loading_process;
  bool& show_alert_in_company;
};

class Hub : public ui::HubScreens, ui::Feature {
 public:
  Hub(const ui::Game& game, ui::Watchdog& watchdog, const Borrowed& borrowed)
      : Feature(game), watchdog_(watchdog), borrowed_(borrowed) {}

  // --- The top bar

  void show_top_info_bar() override;
  void remove_top_info_bar() override;
  bool has_top_bar() const { return static_cast<bool>(header_main_group_); }
  void headerToFront() override;
  void refresh_money(const protocol::Money& money) override;
  void create_message_notification(int unread) override;
  // The guest has become a full account with this escaped nick.
  void update_header(const std::string& login);
  // The player has joined a clan, or with none has left his; forgetting it is then the caller's business.
  void update_header(const std::optional<protocol::ClanBadge>& clan);

  // --- The hub

  void show_profile() override;
  void hide_profile() override;
  void end_loading_process() override;
  void show_maps_listner();
  void log_out_listner();

  // --- What opens from it

  void show_company() override;

  // Builds the overlay afresh, also when it is open.
  void show_settings();
  void hide_settings();
  const Handle<SettingsOverlay>& settings_overlay() const { return settings_main_group_; }
  void hide_show_profile_response(const protocol::reply::HideShowProfileResponse& reply);

  void show_user_account_stage();
  // The answer to the dialog's request, also when the dialog has been closed since.
  void create_account_response(const protocol::reply::CreateAccountResponse& reply);
  core::Awaited set_user_account{link_.awaited};

  Clans clans{game_, *this};

 private:
  ui::Watchdog& watchdog_;
  const Borrowed borrowed_;
  Handle<TopBar> header_main_group_;
  Handle<HubScreen> menu_page_main_group_;
  Handle<Shape> loading_process_;
  Handle<CompanyClass> company_;
  Handle<SettingsOverlay> settings_main_group_;
  Handle<UserAccountClass> user_account_;
};

}  // namespace quorin::hub
