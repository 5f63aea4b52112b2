// The settings, laid over the hub: language, volume, the rating switch, the user search and support.
#pragma once

#include "ui/screens/feature.h"
#include "ui/view.h"

namespace quorin::core {
class Settings;
}

namespace quorin::hub {

class ClanScreens;
class Hub;
class UserSearchingMenu;

class SettingsOverlay : public ui::View {
 public:
  SettingsOverlay(Stage& stage, const ui::Game& game, Hub& hub, core::Settings& settings)
      : View(stage, game.kit), game_(game), hub_(hub), settings_(settings) {}

  void create();
  // Shows the rating switch as the player's record has it.
  void draw_clicker();

  // The clan screens take the place of the rows.
  ClanScreens& clans() const { return *settings_clan_menu_group_; }

  // No control leads to these.
  void create_account_button_listner() const;
  void statistic_button_listner();
  Handle<UserSearchingMenu> show_user_searching_menu();

 private:
  Rect add_window();
  void settings_return_button_listner();

  Rect row(int index) const;
  Handle<Text> add_label(const Rect& row, const std::string& text);
  void add_language_row(const Rect& row);
  void add_volume_row(const Rect& row);
  void add_rating_row(const Rect& row);
  Handle<Node> add_menu_row(const Rect& row, const char* key);
  void add_search_row(const Rect& row);
  void add_support_row(const Rect& row);

  void change_language_function(const std::string& language);
  void change_volume(int volume);
  void rating_on_btn_listener(bool on);

  const ui::Game game_;
  Hub& hub_;
  core::Settings& settings_;
  const double step_ = kit_.metrics.header_step;
  const double text_size_ = kit_.metrics.header_text_size;

  Rect content_;  // The panel below its line.
  Rect switch_area_;
  Handle<Group> settings_items_menu_group_;
  Handle<ClanScreens> settings_clan_menu_group_;
  Handle<Group> rating_on_btn_;
};

}  // namespace quorin::hub
