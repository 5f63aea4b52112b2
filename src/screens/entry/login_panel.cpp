/*
 * Lets the player type or confirm a login and password and passes them to the sender. The fields
 * start with the stored pair, and the tabs above and below run the actions given by the owner. The
 * reply is not handled here: the panel goes when the start screen is removed.
 */
#include "screens/entry/login_panel.h"

#include <utility>

#include "core/credentials.h"
#include "screens/entry/login_sender.h"

namespace quorin::entry {
namespace {

// Must follow the order in which add_fields is given the fields, because input() finds them by
// these numbers.
enum FieldIndex { loginInput, pwdInput };

// How far each tab reaches under the panel's edge, so that no gap shows between them.
constexpr double tab_overlap = 2;

}  // namespace

using engine::EditPhase;

LoginPanel::LoginPanel(Stage& stage, ui::Kit& kit, const Handle<Group>& menu, LoginSender& sender,
                       const core::Credentials& credentials, const Exits& exits)
    : Panel(stage, kit, small_panel, menu, "acc_login"), sender_(sender) {
  add_tab("registration", 496.0 / 88, Anchor::bottom, area_.top() + tab_overlap, exits.registration);
  add_tab("forgot", 496.0 / 80, Anchor::top, area_.bottom() - tab_overlap, exits.forgot);

  const auto handler = std::bind_front(&LoginPanel::login_fieldHandler, this);
  add_fields(
      {{"login", {.keyboard = engine::KeyboardType::email}, handler}, {"pass", {.secure = true}, handler}});
  input(loginInput).set_text(credentials.auto_login());
  input(pwdInput).set_text(credentials.auto_pass());

  const double width = 0.4 * area_.width;
  set_send_control(*add_menu_button("play_login", width, 280.0 / 78), width, [this] { submit_login(); });
}

void LoginPanel::close() try {
  sounds_.play(sounds_.popup_close);
  Panel::close();
} catch (...) {
  errors_.report("hide_login_panel");
}

void LoginPanel::add_tab(const char* name, double aspect, Anchor anchor, double y, const Action& action) {
  // Sent to the back so that the panel covers the overlapping edge.
  add_menu_button(name, 0.8 * area_.width, aspect, action)->place(anchor, W / 2, y).to_back();
}

// Touching a field clears it for fresh typing; leaving it empty brings its text back.
void LoginPanel::login_fieldHandler(const ui::Input& input, EditPhase phase) try {
  if (phase == EditPhase::began) {
    oldText_ = input.text();
    input.set_text("");
  } else if (phase == EditPhase::ended) {
    // Emptied in the same step, so an end without a beginning has no old text to bring back.
    const std::string before = std::exchange(oldText_, {});
    if (input.text().empty()) input.set_text(before);
  }
} catch (...) {
  errors_.report("login_fieldHandler");
}

void LoginPanel::submit_login() try {
  const std::string login = input(loginInput).text();
  const std::string password = input(pwdInput).text();
  // With DEBUG on, the fields are ignored, even empty ones, and the configured pair is sent.
  if (kit_.config.DEBUG) sender_.log_in_as_typed(kit_.config.debug_login, kit_.config.debug_pass);
  else if (login.empty()) kit_.popups.notice("error", "login_empty");
  else if (password.empty()) kit_.popups.notice("error", "pass_empty");
  else sender_.log_in_as_typed(login, password);
} catch (...) {
  errors_.report("submit_login");
}

}  // namespace quorin::entry
