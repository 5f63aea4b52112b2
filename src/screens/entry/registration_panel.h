// The Registration panel: an e-mail address, a nick and a password.
#pragma once

#include "screens/entry/panel.h"

namespace quorin::entry {

class LoginSender;

class RegistrationPanel : public Panel {
 public:
  RegistrationPanel(Stage& stage, ui::Kit& kit, const Handle<Group>& login_panel, LoginSender& sender);

 private:
  void registration_fieldHandler(const ui::Input& edited, engine::EditPhase phase);
  void submit_registration();
  void make_up_test_account();

  LoginSender& sender_;
};

}  // namespace quorin::entry
