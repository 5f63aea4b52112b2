// The top bar, the hub and what opens from it.
#pragma once

#include "protocol/clans.h"
#include "ui/screens/feature.h"
#include "ui/screens/hub_screens.h"

namespace quorin::ui {
class Watchdog;
}

namespace quorin::hub {

class HubScreen;
class TopBar;

class Hub : public ui::HubScreens, ui::Feature {
 public:
  Hub(const ui::Game& game, ui::Watchdog& watchdog, bool& neeed_loading_process)
      : Feature(game), watchdog_(watchdog), neeed_loading_process_(neeed_loading_process) {}

  // --- The top bar

  void show_top_info_bar() override;
  void remove_top_info_bar() override;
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

  void show_company() override {}
  void show_settings() {}
  void show_user_account_stage() {}

 private:
  ui::Watchdog& watchdog_;
  bool& neeed_loading_process_;
  int unreadMessageCount_ = 0;
  Handle<TopBar> header_main_group_;
  Handle<HubScreen> menu_page_main_group_;
  Handle<Shape> loading_process_;
};

}  // namespace quorin::hub
