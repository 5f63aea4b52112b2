// The way in: the start screen, and what a login or a registration leads to.
#pragma once

#include "screens/entry/login_sender.h"
#include "screens/entry/recovery.h"
#include "ui/screens/entry_screens.h"

namespace quorin::entry {

class Entry : public ui::EntryScreens, ui::Feature {
 public:
  Entry(const ui::Game& game, const core::Identity& identity, core::Credentials& credentials);

  void showMainMenu() override;
  void log_out() override;
  void create_bg() override;
  void remove_bg() override { main_background_.remove(); }
  void play_menu_music() override;

  // As if the player had.
  void press_play() const;
  // From a login that the server accepted until the start screen shows again.
  bool logged_in() const { return logged_in_; }
  // What is sent from the start screen is answered only while it shows: after a login a second answer would
  // build every screen again, and a late one would log in or store a pair over the player's account.
  bool has_start_screen() const { return static_cast<bool>(main_menu_group_); }

  void auth_user(const protocol::reply::AuthUser& reply);
  void registration_response(const protocol::reply::RegistrationResponse& reply);

  LoginSender sender;
  Recovery recovery;

 private:
  void play_opening_tunes();
  void add_menu();
  void hideMainMenu();
  void acc_login();
  void registration_listener();
  void enter(const protocol::LoginReply& reply);
  void build_frame(std::string_view label);
  void refuse(const protocol::LoginReply& reply, const std::string& reason);
  void load_first_5_messages();
  void to_web();

  const core::Identity& identity_;
  core::Credentials& credentials_;
  core::Sound hub_tune_;
  Handle<Group> main_menu_group_;
  Handle<Group> main_menu_menu_group_;
  Handle<Node> menu_play_;
  Handle<Panel> login_group_;
  Handle<Node> main_background_;
  bool logged_in_ = false;
};

}  // namespace quorin::entry
