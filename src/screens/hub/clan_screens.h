// The clan's menu, forms and lists, which take the place of the rows in the settings overlay.
#pragma once

#include "protocol/clans.h"
#include "screens/hub/name_list.h"
#include "ui/input.h"
#include "ui/screens/feature.h"
#include "ui/view.h"

namespace quorin::hub {

class Hub;

class ClanScreens : public ui::View {
 public:
  // `area` is on the screen, and is shared with the overlay's own `rows`.
  ClanScreens(Stage& stage, const ui::Game& game, Hub& hub, const Rect& area, const Handle<Group>& rows)
      : View(stage, game.kit), game_(game), hub_(hub), area_(area), rows_(rows) {}

  // No control leads to these three.
  void clan_settings_button_listner() { show_clan_settings_menu(); }
  void clan_searching_button_listner() const;
  void delete_user_from_clan_button_listner(const protocol::ClanMember& member) const;

  void show_clan_list(const std::vector<protocol::ListedClan>& clans);
  void show_clan_user_list(const std::vector<protocol::ClanMember>& members);
  // Back to what it was opened from.
  void close_clan_user_list();

 private:
  void show_clan_settings_menu();
  void hide_settings_clan_menu() const;
  void show_settings_clan_menu() const;
  void confirm_deletion(const std::string& question, Action deletion) const;

  void show_item_add_clan();
  void add_logos(Group& form);
  void show_item_add_user2clan();
  ui::Input open_form(std::string& name, const char* send_key, Action send);
  void close_form() const;
  void set_new_clan();
  void add_user2clan();

  Handle<Group> add_list_page(std::vector<ListedName> names, std::function<void(int)> choose, Action back);
  void add_entry(Group& parent, const char* key, Point centre, Action action) const;
  Point row(double index) const;

  const ui::Game game_;
  Hub& hub_;
  const Rect area_;
  const Handle<Group> rows_;
  const double text_size_ = kit_.metrics.header_text_size;

  protocol::request::SetNewClan clan_data_;
  protocol::request::AddUser2Clan add_user2clan_;
  ui::Input clanNameField_;

  Handle<Group> menu_;
  Handle<Group> form_;
  Handle<Group> clan_list_;
  Handle<Group> clan_user_list_;
};

}  // namespace quorin::hub
