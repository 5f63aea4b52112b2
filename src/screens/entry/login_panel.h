// The Login panel, with the ways to registration and password recovery.
#pragma once

#include "screens/entry/panel.h"

namespace quorin::core {
class Credentials;
}

namespace quorin::entry {

class LoginSender;

class LoginPanel : public Panel {
 public:
  // What the two tabs do. The owner supplies it, since both lead to panels that this one does not
  // know.
  struct Exits {
    Action registration;
    Action forgot;
  };

  LoginPanel(Stage& stage, ui::Kit& kit, const Handle<Group>& menu, LoginSender& sender,
             const core::Credentials& credentials, const Exits& exits);

  void close() override;

 private:
  void add_tab(const char* name, double aspect, Anchor anchor, double y, const Action& action);
  void login_fieldHandler(const ui::Input& input, engine::EditPhase phase);
  void submit_login();

  // Belongs to the caller and has to outlive the panel.
  LoginSender& sender_;
  // What the touched field held before it was cleared; empty between edits.
  std::string oldText_;
};

}  // namespace quorin::entry
