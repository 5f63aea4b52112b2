/*
 * Leads the player through recovery as a chain of requests and replies: a good reply opens the
 * next panel over the last one, and that panel's send callback makes the next request. The address
 * stays in email_ from the first step until it is stored with the new password, while the user id
 * travels from each reply into the next callback. Every step catches its own exceptions and
 * reports them under its name.
 */
#include "screens/entry/recovery.h"

#include "core/credentials.h"
#include "protocol/escape.h"
#include "screens/entry/login_sender.h"
#include "screens/entry/recovery_panel.h"

namespace quorin::entry {
namespace {

using protocol::escape;
using Control = RecoveryPanel::Control;
using ui::Answer;

// The step is added beside `below`, under the same parent, and not inside it, because the Panel
// constructor hides `below`.
Handle<RecoveryPanel> open_over(ui::Kit& kit, const Handle<Group>& below,
                                const std::vector<RecoveryPanel::Field>& fields, Control control,
                                RecoveryPanel::Send send, const char* label) {
  return below->parent()->add<RecoveryPanel>(kit, below, fields, control, std::move(send), label);
}

// A reply may come after its step was closed, or twice.
bool on_top(const Handle<RecoveryPanel>& panel) {
  // A step that has already led to the next one is hidden beneath it, so a repeated reply fails
  // this test and opens no second panel.
  return panel && panel->visible();
}

}  // namespace

void Recovery::forgot_listener(const Handle<Panel>& login_panel) try {
  // The address is taken when editing ends, not when the button is pressed. An empty field leaves
  // the earlier address in place.
  const auto take_email = [this](const ui::Input& input, engine::EditPhase phase) {
    if (phase == engine::EditPhase::ended && !input.text().empty()) email_ = input.text();
  };
  login_panel_ = login_panel;
  forgot_group_ = open_over(
      kit_, login_panel, {{"enter_login_mail", {.keyboard = engine::KeyboardType::email}, take_email}},
      Control::button, [this](const RecoveryPanel&) { send_forgot(); }, "forgot_listener");
} catch (...) {
  errors_.report("forgot_listener");
}

void Recovery::send_forgot() try {
  if (kit_.config.DEBUG) email_ = escape(kit_.config.debug_recovery_mail);
  // Nothing is sent without an address or a connection. A failed connect shows its own popup, so
  // that case needs no branch here.
  if (email_.empty()) {
    kit_.popups.notice("error", "incorrect_fields");
  } else if (sender_.connect(protocol::reply::FogotResponse::reply)) {
    link_.send_request_to_server(
        protocol::request::FogotRequest{.login = email_, .ver = kit_.config.CLIENT_VERSION});
  }
} catch (...) {
  errors_.report("send_forgot");
}

void Recovery::fogot_response(const protocol::reply::FogotResponse& reply) try {
  // The progress bar goes first, so it is gone whether the reply is good, bad or too late.
  kit_.activity.progress_bar(false);
  if (!reply.result) {
    kit_.popups.notice("error", reply.error == "version" ? "incorrect_ver" : "incorrect_login_nick");
  } else if (on_top(forgot_group_)) {
    // The id is copied into the callback, which runs long after this call and its `reply` are
    // over.
    forgot_code_group_ = open_over(
        kit_, forgot_group_, {{"enter_code"}}, Control::picture,
        [this, id = reply.user_id](const RecoveryPanel& panel) { send_forgot_code(id, panel.text(0)); },
        "fogot_response");
  }
} catch (...) {
  errors_.report("fogot_response");
}

void Recovery::send_forgot_code(int user_id, const std::string& typed) try {
  const std::string& code = kit_.config.DEBUG ? kit_.config.debug_recovery_code : typed;
  if (code.empty()) {
    kit_.popups.notice("error", "enter_code");
  } else if (sender_.connect(protocol::reply::FogotCodeResponse::reply, /*continues=*/true)) {
    link_.send_request_to_server(
        protocol::request::FogotCodeRequest{.user_id = user_id, .code = escape(code)});
  }
} catch (...) {
  errors_.report("send_forgot_code");
}

void Recovery::fogot_code_response(const protocol::reply::FogotCodeResponse& reply) try {
  kit_.activity.progress_bar(false);
  if (!reply.result) {
    kit_.popups.notice("error", "incorrect_code");
  } else if (on_top(forgot_code_group_)) {
    // The order of the two fields fixes the indexes below: text(0) is the new password, text(1)
    // its confirmation.
    forgot_change_pass_group_ = open_over(
        kit_, forgot_code_group_, {{"new_pass", {.secure = true}}, {"confirm_new_pass", {.secure = true}}},
        Control::picture,
        [this, id = reply.user_id](const RecoveryPanel& panel) {
          send_forgot_new_password(id, panel.text(0), panel.text(1));
        },
        "fogot_code_response");
  }
} catch (...) {
  errors_.report("fogot_code_response");
}

// Both texts are taken by value because debug mode overwrites them. They are compared before
// escaping, and once they are equal, testing one for emptiness covers both.
void Recovery::send_forgot_new_password(int user_id, std::string typed, std::string repeated) try {
  if (kit_.config.DEBUG) typed = repeated = kit_.config.debug_new_pass;
  if (typed != repeated || typed.empty()) {
    kit_.popups.notice("error", "enter_correct_new_pass");
  } else if (sender_.connect(protocol::reply::ChangePasswordResponse::reply, /*continues=*/true)) {
    link_.send_request_to_server(protocol::request::ChangePasswordRequest{
        .user_id = user_id, .pwd = escape(typed), .pwd2 = escape(repeated)});
  }
} catch (...) {
  errors_.report("send_forgot_new_password");
}

void Recovery::change_password_response(const protocol::reply::ChangePasswordResponse& reply) try {
  kit_.activity.progress_bar(false);
  // A refusal leaves the panels open, so the player can send again from the same step.
  if (!reply.result) {
    kit_.popups.notice("error", "incorrect_pass");
    return;
  }
  // The address was never escaped, so it is stored as typed: a "+" in it is a plus.
  const std::string password = protocol::unescape(reply.password);
  // The pair is stored before the question is asked, so answering no skips only the login and not
  // the new password.
  credentials_.store(email_, password);
  delete_all_fogot();
  // The callback keeps its own copy of the password, since the local one is gone by the time the
  // player answers.
  kit_.popups.pop_up_menu(
      {kit_.languages("popup", "success"),
       kit_.languages("popup", "enter_pass_was_changed"),
       {{Answer::ok, [this, password] { sender_.auth(email_, password); }}, {Answer::no}}});
} catch (...) {
  errors_.report("change_password_response");
}

// Closes from the innermost step outwards. Each close shows the panel below, which the next turn
// closes in its place, until closing the Login panel brings back what lay under it. The other way
// round, the later closes would show panels again that had just been removed. The qualified call
// bypasses any override of close().
void Recovery::delete_all_fogot() try {
  for (const Handle<Panel>& panel : std::initializer_list<Handle<Panel>>{
           forgot_change_pass_group_, forgot_code_group_, forgot_group_, login_panel_}) {
    if (panel) panel->Panel::close();
  }
} catch (...) {
  errors_.report("delete_all_fogot");
}

}  // namespace quorin::entry
