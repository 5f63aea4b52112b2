// Password recovery, in three steps: the e-mail address, the code that was mailed to it, the new password.
#pragma once

#include "protocol/recovery.h"
#include "ui/screens/feature.h"

namespace quorin::core {
class Credentials;
}

namespace quorin::entry {

class LoginSender;
class Panel;
class RecoveryPanel;

class Recovery : ui::Feature {
 public:
  Recovery(const ui::Game& game, LoginSender& sender, core::Credentials& credentials)
      : Feature(game), sender_(sender), credentials_(credentials) {}

  // Opens the first step over the Login panel.
  void forgot_listener(const Handle<Panel>& login_panel);

  void fogot_response(const protocol::reply::FogotResponse& reply);
  void fogot_code_response(const protocol::reply::FogotCodeResponse& reply);
  void change_password_response(const protocol::reply::ChangePasswordResponse& reply);

 private:
  void send_forgot();
  void send_forgot_code(int user_id, const std::string& typed);
  void send_forgot_new_password(int user_id, std::string typed, std::string repeated);
  void delete_all_fogot();

  LoginSender& sender_;
  core::Credentials& credentials_;
  std::string email_;
  Handle<Panel> login_panel_;
  Handle<RecoveryPanel> forgot_group_;
  Handle<RecoveryPanel> forgot_code_group_;
  Handle<RecoveryPanel> forgot_change_pass_group_;
};

}  // namespace quorin::entry
