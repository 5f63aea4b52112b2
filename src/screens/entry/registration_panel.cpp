/*
 * Gathers a new account from three fields and asks the sender to register it. Each finished edit
 * copies the texts into the sender's account_data, and submitting checks that data, not the
 * fields. The data belongs to the sender, so it outlives the panel.
 */
#include "screens/entry/registration_panel.h"

#include "core/nick.h"
#include "protocol/escape.h"
#include "screens/entry/login_sender.h"

namespace quorin::entry {
namespace {

// Must follow the order of the list given to add_fields, since input() counts in that order.
enum FieldIndex { loginInput, nickInput, pwdInput };

}  // namespace

RegistrationPanel::RegistrationPanel(Stage& stage, ui::Kit& kit, const Handle<Group>& login_panel,
                                     LoginSender& sender)
    : Panel(stage, kit, tall_panel, login_panel, "registration_listener"), sender_(sender) {
  const auto handler = std::bind_front(&RegistrationPanel::registration_fieldHandler, this);
  add_fields({{"login", {.keyboard = engine::KeyboardType::email}, handler},
              {"nick", {}, handler},
              {"pass", {.secure = true}, handler}});
  const double width = 0.4 * area_.width;
  set_send_control(*add_menu_button("create_registration", width, 280.0 / 78), width,
                   [this] { submit_registration(); });
}

// An empty field leaves what was taken from it before.
void RegistrationPanel::registration_fieldHandler(const ui::Input&, engine::EditPhase phase) try {
  // Whichever field was finished, all three are read again, so one handler serves them all.
  if (phase != engine::EditPhase::ended) return;
  protocol::AccountData& data = sender_.account_data;
  const ui::Input& nick = input(nickInput);

  if (const std::string email = input(loginInput).text(); !email.empty()) {
    data.login = email;
    // A nick is suggested only while none is stored or typed. This comes before the nick is read
    // below, so that a suggestion is cut and stored in the same pass.
    if (data.nick.empty() && nick.text().empty()) nick.set_text(core::nick_from_email(email));
  }
  if (!nick.text().empty()) {
    data.nick = core::cut_nick(nick.text());
    // The cut nick goes back into the field, so the player sees the one that will be sent.
    nick.set_text(data.nick);
  }
  if (const std::string password = input(pwdInput).text(); !password.empty()) data.pwd = password;
} catch (...) {
  errors_.report("registration_fieldHandler");
}

void RegistrationPanel::submit_registration() try {
  // Runs before the check, so the made-up account replaces anything typed.
  if (kit_.config.DEBUG) make_up_test_account();
  const protocol::AccountData& data = sender_.account_data;
  if (data.login.empty() || data.nick.empty() || data.pwd.empty())
    kit_.popups.notice("error", "incorrect_fields");
  else sender_.register_account();
} catch (...) {
  errors_.report("submit_registration");
}

// One number serves all three values: with 42, the address starts with 42, and nick and password
// are the same word ending in 42.
void RegistrationPanel::make_up_test_account() {
  const std::string number = std::to_string(kit_.random.between(1, 100));
  protocol::AccountData& data = sender_.account_data;
  data.login = protocol::escape(number + kit_.config.debug_mailbox);
  data.nick = data.pwd = protocol::escape(kit_.config.debug_word + number);
}

}  // namespace quorin::entry
