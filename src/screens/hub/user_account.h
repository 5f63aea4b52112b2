// The dialog in which a guest gives his account an e-mail login, a nick and a password.
#pragma once

#include "core/reply_table.h"
#include "ui/game_design.h"
#include "ui/screens/feature.h"

namespace quorin::hub {

class UserAccountClass : public ui::GameDesignClass {
 public:
  // The dialog writes its three texts into `account_data`, escaped, and sends the whole record as
  // `conversion`, of which one at a time may be under way.
  UserAccountClass(Stage& stage, const ui::Game& game, protocol::AccountData& account_data,
                   core::Awaited& conversion)
      : GameDesignClass(stage, game.kit),
        link_(game.link),
        USER_(game.USER),
        account_data_(account_data),
        conversion_(conversion) {}

  void create_account_stage();
  void close();

 private:
  void add_row(ui::Input& input, int row, const char* label, ui::InputStyle style);
  void create_account_fieldHandler(const ui::Input& input, engine::EditPhase phase);
  void take_fields();
  void take_nick();
  void send_acc_data_button_listner();
  void make_up_test_account();

  core::ServerLink& link_;
  const player::User& USER_;
  protocol::AccountData& account_data_;
  core::Awaited& conversion_;
  ui::Input loginField_;
  ui::Input nickField_;
  ui::Input pwdField_;
};

}  // namespace quorin::hub
